#!/usr/bin/env bash
# The manual pages render without a warning, have a NAME line that whatis
# can read, and quivendel-render's page describes exactly the options its
# --help lists.
#   check-manual-pages.sh QUIVENDEL_RENDER PAGE...
set -uo pipefail
render=$1
shift
skip=77

for tool in man lexgrog; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (man-db)"; exit $skip; }
done

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# The same call that Debian's lintian makes to find formatting faults.
for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
  lexgrog "$page" >/dev/null 2>&1 || fail "$page has no NAME line that whatis can read"
done

# Long options, and the short ones at the start of an option line, of the
# help text and of the page, each sorted once.
help_options() {
  "$render" --help | grep -E '^ +-' | grep -oE '(^ +-[a-zA-Z]\b|--[a-z][a-z-]*)' | tr -d ' ' | sort -u
}
page_options() {
  man -l "$1" 2>/dev/null | grep -oE '(^ +-[a-zA-Z]\b|--[a-z][a-z-]*)' | tr -d ' ' | sort -u
}

render_page=""
for page in "$@"; do
  case "$(basename "$page")" in quivendel-render.1*) render_page=$page ;; esac
done
if [ -z "$render_page" ]; then
  fail "no page of quivendel-render among: $*"
else
  in_help=$(help_options)
  [ -n "$in_help" ] || fail "$render --help lists no options"
  missing=$(comm -23 <(echo "$in_help") <(page_options "$render_page"))
  extra=$(comm -13 <(echo "$in_help") <(page_options "$render_page"))
  [ -z "$missing" ] || fail "options in --help but not in $render_page:" $missing
  [ -z "$extra" ] || fail "options in $render_page but not in --help:" $extra
fi
exit $status
