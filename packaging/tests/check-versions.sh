#!/usr/bin/env bash
# Every place that names the release names the project's version: the
# Debian changelog's newest entry, the AppStream file's newest release,
# and what quivendel-render --version and, when given, the window's
# quivendel --version print (without a display). The "Über Quivendel"
# box's version is the window tests' to check.
#   check-versions.sh VERSION CHANGELOG METAINFO QUIVENDEL_RENDER [QUIVENDEL]
set -uo pipefail
version=$1
changelog=$2
metainfo=$3
render=$4
window=${5:-}

status=0
expect() {
  local where=$1 found=$2
  if [ "$found" != "$version" ]; then
    echo "FAIL: $where names version '$found', the project is $version"
    status=1
  fi
}

expect "$changelog" "$(sed -nE '1s/^quivendel \(([^)]*)\).*/\1/p' "$changelog")"
expect "$metainfo" "$(grep -m1 -oE '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)"
expect "$render --version" "$("$render" --version | sed -nE 's/^quivendel-render (.*)$/\1/p')"
if [ -n "$window" ]; then
  expect "$window --version" \
    "$(env -u DISPLAY -u WAYLAND_DISPLAY "$window" --version | sed -nE 's/^quivendel (.*)$/\1/p')"
fi
exit $status
