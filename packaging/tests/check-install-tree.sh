#!/usr/bin/env bash
# `cmake --install` into an empty folder puts exactly the expected files
# there, and every icon is the picture its folder promises: a PNG of
# N x N pixels in hicolor/NxN with transparent corners, an SVG in
# hicolor/scalable.
#   check-install-tree.sh BUILD_DIR EXPECTED_FILE_LIST
set -uo pipefail
build=$1
expected=$2
skip=77

command -v file >/dev/null || { echo "file is missing (scripts/install-deps)"; exit $skip; }

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

listed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
missing=$(comm -23 <(grep -v '^#' "$expected" | sort) <(echo "$listed"))
extra=$(comm -13 <(grep -v '^#' "$expected" | sort) <(echo "$listed"))
[ -z "$missing" ] || fail "not installed:" $missing
[ -z "$extra" ] || fail "installed but not expected:" $extra

# Width and height straight from the PNG header (IHDR), not through Qt.
png_size() {
  local -a bytes
  read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
  local width=$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))
  local height=$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))
  echo "${width}x${height}"
}

theme=$prefix/share/icons/hicolor
for png in "$theme"/*/apps/quivendel.png; do
  [ -e "$png" ] || continue
  folder=$(basename "$(dirname "$(dirname "$png")")")
  file -b "$png" | grep -q '^PNG image data' || fail "$png is not a PNG"
  [ "$(png_size "$png")" = "$folder" ] || fail "$png is $(png_size "$png"), its folder says $folder"
  # The round face on nothing: the corners are transparent, the middle is not.
  corners=$(/usr/bin/convert "$png" -format '%[fx:int(255*(p{0,0}.a+p{w-1,h-1}.a))] %[fx:int(255*p{w/2,h/2}.a)]' info:)
  [ "$corners" = "0 255" ] || fail "$png: corner and middle alpha $corners, expected 0 and 255"
done
svg=$theme/scalable/apps/quivendel.svg
if [ -e "$svg" ]; then
  file -b "$svg" | grep -q 'SVG' || fail "$svg is not an SVG document"
fi

for gz in "$prefix"/share/man/man1/*.gz "$prefix"/share/man/*/man1/*.gz "$prefix"/share/doc/quivendel/*.gz; do
  [ -e "$gz" ] || continue
  gzip -t "$gz" || fail "$gz is not a whole gzip file"
done
exit $status
