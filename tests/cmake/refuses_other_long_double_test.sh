#!/usr/bin/env bash
# Configuring the project with a long double of 53 or 113 bits, as on
# arm64, ppc64el, s390x or armhf (simulated on x86 with GCC's and clang's
# -mlong-double-64 and -mlong-double-128), fails at once with the reason,
# before any package is looked for.
#   refuses_other_long_double_test.sh CMAKE SOURCE_DIR CXX_COMPILER
set -uo pipefail
cmake=$1
source_dir=$2
compiler=$3
skip=77

case "$(uname -m)" in
  x86_64 | i?86) ;;
  *) echo "not an x86 machine: -mlong-double-64 is x86's"; exit $skip ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for flag in -mlong-double-64 -mlong-double-128; do
  "$cmake" -S "$source_dir" -B "$work/$flag" -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_CXX_FLAGS="$flag" >"$work/$flag.log" 2>&1
  configured=$?
  reason=$(grep -A3 'CMake Error' "$work/$flag.log" | tr -s ' \n' ' ')
  if [ "$configured" != 0 ] && grep -q 'builds only where long double has a 64-bit significand' <<<"$reason" &&
    ! grep -q 'Qt6\|GTest' "$work/$flag.log"; then
    echo "ok: $flag refused:$reason"
  else
    echo "FAIL: $flag: cmake exited $configured; its output:"
    cat "$work/$flag.log"
    status=1
  fi
done
exit $status
