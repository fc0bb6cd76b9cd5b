#!/usr/bin/env bash
# The NSIS installer, silently (/S) into a folder of the build folder's wine
# prefix: it installs exactly the listed files and the uninstaller, a
# Start-menu folder and the uninstall entry; the installed program runs;
# the uninstaller (/S) removes all of it again.
# Usage: check-installer.sh PACKAGE-BASE INSTALLED-FILES PROGRAM WINE-RUN
set -euo pipefail
base=$1 expected=$2 program=$3 wine_run=$4
installer=$base.exe
build=$(dirname "$(readlink -f "$installer")")
while [ ! -f "$build/CMakeCache.txt" ]; do build=$(dirname "$build"); done
prefix=$build/wine-prefix
target_name=quivendel-installer-test
target=$prefix/drive_c/$target_name
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quivendel'

fail() {
  echo "$*" >&2
  exit 1
}
# The Start-menu folders and links named after the clock, anywhere in the prefix.
start_menu() {
  find "$prefix/drive_c" -path '*Start Menu*' -ipath '*quivendel*' 2>/dev/null | sort
}
registry_has_entry() {
  WINEPREFIX=$prefix WINEDEBUG=-all "$(command -v wine64 || command -v wine)" \
    reg query "$uninstall_key" >/dev/null 2>&1
}
# Waits up to a minute for a condition (the uninstaller goes on in a copy
# of itself after the started one has ended).
eventually() {
  for _ in $(seq 120); do
    "$@" && return 0
    sleep 0.5
  done
  return 1
}
gone() { [ ! -e "$target" ] && [ -z "$(start_menu)" ] && ! registry_has_entry; }

# What a run stopped half-way left behind goes first.
if [ -f "$target/Uninstall.exe" ]; then
  "$wine_run" "$target/Uninstall.exe" /S
  eventually gone || true
fi
rm -rf "$target"
[ -z "$(start_menu)" ] || fail "a Start-menu entry is there before the installation: $(start_menu)"

"$wine_run" "$installer" /S "/D=C:\\$target_name"
found=$(cd "$target" && find . -type f | sed 's|^\./||' | sort)
wanted=$( (cat "$expected"; echo Uninstall.exe) | sort)
[ "$found" = "$wanted" ] || fail "installed: $(echo $found); listed: $(echo $wanted)"
cmp "$program" "$target/$(basename "$program")"
start_menu | grep -q -i '/Quivendel.lnk$' || fail "no link to the window in the Start menu: $(start_menu)"
start_menu | grep -q -i 'Liesmich.lnk$' || fail "no README link in the Start menu: $(start_menu)"
start_menu | grep -q -i 'Uninstall.lnk$' || fail "no uninstaller in the Start menu: $(start_menu)"
eventually registry_has_entry || fail "no uninstall entry $uninstall_key"

text=$("$wine_run" "$target/quivendel-render.exe" --at 2026-03-29T01:59:59)
[ "$text" = "$(printf 'MMEZ 08:33:21 01:59:59\nMWZ 04:16:55 00:59:59')" ] ||
  fail "the installed program printed: $text"

"$wine_run" "$target/Uninstall.exe" /S
eventually gone || fail "left after uninstalling: $(find "$target" 2>/dev/null) $(start_menu)"
echo "installed $(echo "$found" | wc -l) files, ran, uninstalled without a trace"
