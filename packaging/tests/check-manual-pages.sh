#!/usr/bin/env bash
# The manual pages, English in MAN_DIR and German in MAN_DIR/de: every page
# renders without a warning and has a NAME line that whatis can read; each
# program has both, with the same sections in the same order, named in the
# page's language; and both pages of quivendel-render describe exactly the
# options its --help lists.
#   check-manual-pages.sh QUIVENDEL_RENDER MAN_DIR
set -uo pipefail
render=$1
man_dir=$2
skip=77

for tool in man lexgrog; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (man-db)"; exit $skip; }
done

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

shopt -s nullglob
english=("$man_dir"/*.1)
german=("$man_dir"/de/*.1)
[ ${#english[@]} -gt 0 ] || fail "no English page in $man_dir"

# The same call that Debian's lintian makes to find formatting faults.
for page in "${english[@]}" "${german[@]}"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
  lexgrog "$page" >/dev/null 2>&1 || fail "$page has no NAME line that whatis can read"
done

# The section headings of a page, one a line, as written after .SH.
sections() {
  sed -n 's/^\.SH  *//p' "$1" | tr -d '"'
}
# The German heading for an English one (what German manual pages use).
readonly -A german_heading=(
  [NAME]=BEZEICHNUNG [SYNOPSIS]=ÜBERSICHT [DESCRIPTION]=BESCHREIBUNG [OPTIONS]=OPTIONEN
  [CONTROLS]=BEDIENUNG [MENU]=MENÜ [OUTPUT]=AUSGABE ["EXIT STATUS"]=RÜCKGABEWERT
  [ENVIRONMENT]=UMGEBUNG [FILES]=DATEIEN [EXAMPLES]=BEISPIELE ["SEE ALSO"]="SIEHE AUCH"
)
for page in "${english[@]}"; do
  translation=$man_dir/de/$(basename "$page")
  if ! [ -e "$translation" ]; then
    fail "$page has no German page $translation"
    continue
  fi
  expected=""
  while IFS= read -r heading; do
    [ -n "${german_heading[$heading]+set}" ] || fail "$page: no German name known for the section $heading"
    expected+="${german_heading[$heading]:-?$heading}"$'\n'
  done < <(sections "$page")
  [ "$expected" = "$(sections "$translation")"$'\n' ] ||
    fail "$translation has the sections" $(sections "$translation") "where $page has" $(sections "$page")
done
for page in "${german[@]}"; do
  [ -e "$man_dir/$(basename "$page")" ] || fail "$page has no English page in $man_dir"
done

# Long options, and the short ones at the start of an option line, of the
# help text and of a page, each sorted once.
help_options() {
  "$render" --help | grep -E '^ +-' | grep -oE '(^ +-[a-zA-Z]\b|--[a-z][a-z-]*)' | tr -d ' ' | sort -u
}
page_options() {
  man -l "$1" 2>/dev/null | grep -oE '(^ +-[a-zA-Z]\b|--[a-z][a-z-]*)' | tr -d ' ' | sort -u
}

in_help=$(help_options)
[ -n "$in_help" ] || fail "$render --help lists no options"
for page in "$man_dir/quivendel-render.1" "$man_dir/de/quivendel-render.1"; do
  if ! [ -e "$page" ]; then
    fail "no page $page"
    continue
  fi
  missing=$(comm -23 <(echo "$in_help") <(page_options "$page"))
  extra=$(comm -13 <(echo "$in_help") <(page_options "$page"))
  [ -z "$missing" ] || fail "options in --help but not in $page:" $missing
  [ -z "$extra" ] || fail "options in $page but not in --help:" $extra
done
exit $status
