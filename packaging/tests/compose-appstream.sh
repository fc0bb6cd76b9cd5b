#!/usr/bin/env bash
# The installed tree as a software centre's catalogue sees it: appstreamcli
# compose finds the component with its English and German texts and its
# icons, and has no hint for it but the notes validate-desktop-files.sh
# accepts.
#   compose-appstream.sh BUILD_DIR
set -uo pipefail
build=$1
skip=77
appstreamcli compose --help >/dev/null 2>&1 ||
  { echo "appstreamcli compose is missing (appstream-compose, scripts/install-deps)"; exit $skip; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

cmake --install "$build" --prefix "$work/tree/usr" >/dev/null || fail "cmake --install failed"
appstreamcli compose --no-net --origin=quivendel --result-root="$work/out" \
  --hints-dir="$work/hints" "$work/tree" >"$work/compose.log" 2>&1 ||
  fail "compose failed: $(cat "$work/compose.log")"

catalogue=$(zcat "$work/out/usr/share/swcatalog/xml/quivendel.xml.gz" 2>/dev/null)
for part in '<id>de.quivendel.Quivendel</id>' '<summary>Custom-day clock; SVG, PNG and EMF</summary>' \
  '<developer_name>The Quivendel developers</developer_name>' \
  '<summary xml:lang="de">' '<description xml:lang="de">' '<lang percentage="100">de</lang>' \
  '<icon type="cached" width="64" height="64">' '<icon type="stock">quivendel</icon>' \
  '<release type="stable" version='; do
  grep -qF "$part" <<<"$catalogue" || fail "the catalogue lacks $part"
done

# The component's hints, as "tag hint" pairs from under its id in the hints file.
hints=$(sed -n '/^  - de.quivendel.Quivendel:/,/^  - [^ ]*:$/p' "$work/hints/quivendel.hints.yaml" |
  awk '/- tag: /{tag=$3} /hint: /{print tag, $2}')
while read -r tag hint; do
  [ -z "$tag" ] && continue
  case "$tag $hint" in
    "asv-unknown-tag developer" | "asv-cid-contains-uppercase-letter de.quivendel.Quivendel") ;;
    *) fail "compose hint $tag $hint" ;;
  esac
done <<<"$hints"
echo "compose hints: ${hints:-none}" | tr '\n' ' '
echo
exit $status
