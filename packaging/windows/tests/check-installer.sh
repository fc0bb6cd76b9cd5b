#!/usr/bin/env bash
# The NSIS installer as a Windows user meets it, in a wine prefix of its own
# under an X server of its own:
# - installed silently (/S) into a folder: exactly the listed files and the
#   uninstaller, with the build's version resources; a Start-menu folder
#   whose "Quivendel" link starts the installed clock; the entry in "Apps &
#   Features" complete; the user's PATH as it was;
# - while that clock runs, the uninstaller and the installer refuse (status
#   2) and leave everything as it was; once it is closed, the installer
#   installs again, with /PATH also putting the folder at the end of the
#   user's PATH, where a console finds quivendel-render;
# - the entry's QuietUninstallString removes all of it, and the PATH is
#   the user's own again;
# - a PATH longer than the installer's texts can hold is left as it is;
# - installed through its pages, the finish page's "Quivendel starten"
#   starts the clock through Explorer, with the user's rights: not as the
#   installer's child, which has the installer's raised ones.
# Usage: check-installer.sh PACKAGE-BASE INSTALLED-FILES PROGRAM WINE-RUN VERSION ARTIFACTS
set -euo pipefail
base=$1 expected=$2 program=$3 wine_run=$4 version=$5 artifacts=$6
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../../scripts/lib.sh
source "$here/../../../scripts/lib.sh"
readonly timeout_s=60
installer=$(readlink -f "$base.exe")
build=$(dirname "$installer")
while [ ! -f "$build/CMakeCache.txt" ]; do build=$(dirname "$build"); done
export QUIVENDEL_WINE_PREFIX=wine-prefix-installer
prefix=$build/$QUIVENDEL_WINE_PREFIX
target_name=quivendel-installer-test
folder="C:\\$target_name"
target=$prefix/drive_c/$target_name
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quivendel'
environment_key='HKCU\Environment'
# A folder the user had on the PATH before: it stays there.
readonly own_path='C:\Werkzeuge\bin'

rm -rf "$artifacts"
mkdir -p "$artifacts"
start_xvfb 1280x1024 || fail "no X server"
export QUIVENDEL_WINE_DISPLAY=$DISPLAY

# A Windows program by its Windows name, as Explorer or a console starts
# it (wine-run finds the build folder from where it is called).
windows() { (cd "$build" && "$wine_run" "$@"); }
# The Unix name of a name on drive C.
unix_name() {
  local rest=${1#[Cc]:\\}
  echo "$prefix/drive_c/${rest//\\//}"
}
# A registry value as reg shows it ("REG_SZ text"), nothing when absent.
registry_value() {
  windows reg query "$1" /v "$2" 2>/dev/null | sed -nE "s/^ +$2 +(REG_[A-Z_]+) +(.*)$/\1 \2/p" |
    tr -d '\r'
}
registry_has_entry() { windows reg query "$uninstall_key" >/dev/null 2>&1; }
user_path() { registry_value "$environment_key" Path; }
# The Start-menu folders and links named after the clock, anywhere in the prefix.
start_menu() {
  find "$prefix/drive_c" -path '*Start Menu*' -ipath '*quivendel*' 2>/dev/null | sort
}
menu_link() {
  start_menu | grep -i "/Quivendel/$1.lnk\$" || fail "no link '$1' in the Start menu: $(start_menu)"
}
gone() { [ ! -e "$target" ] && [ -z "$(start_menu)" ] && ! registry_has_entry; }
installed_files() { (cd "$target" && find . -type f | sed 's|^\./||' | sort); }
# Each file of the installation with its bytes' checksum.
installation_state() {
  (cd "$target" && find . -type f -exec md5sum {} + | sort -k2)
  start_menu
  windows reg query "$uninstall_key" 2>&1 | tr -d '\r'
  user_path
}

# --- a clean start ------------------------------------------------------------
# What a run stopped half-way left behind goes first.
if [ -f "$target/Uninstall.exe" ]; then
  windows "$folder\\Uninstall.exe" /S "_?=$folder" || true
fi
rm -rf "$target"
windows reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
windows reg add "$environment_key" /v Path /t REG_EXPAND_SZ /d "$own_path" /f >/dev/null
[ -z "$(start_menu)" ] || fail "a Start-menu entry is there before the installation: $(start_menu)"

# --- installed ----------------------------------------------------------------
windows "$installer" /S "/D=$folder" || fail "the installer failed with status $?"
found=$(installed_files)
wanted=$( (cat "$expected"; echo Uninstall.exe) | sort)
[ "$found" = "$wanted" ] || fail "installed: ${found//$'\n'/ }; listed: ${wanted//$'\n'/ }"
cmp "$program" "$target/$(basename "$program")"
python3 "$here/check_resources.py" "$version" --windowed "$target/quivendel.exe" \
  --programs "$target/quivendel-render.exe" --installers "$target/Uninstall.exe" ||
  fail "the installed programs' resources"
for file in README.txt COPYING.txt; do
  python3 "$here/check_line_ends.py" "$target/$file" || fail "$file"
done

expect_value() {
  local got
  got=$(registry_value "$uninstall_key" "$1")
  [ "$got" = "$2" ] || fail "the uninstall entry's $1 is '$got', expected '$2'"
}
expect_value DisplayName "REG_SZ Quivendel"
expect_value DisplayVersion "REG_SZ $version"
expect_value Publisher "REG_SZ Quivendel"
expect_value DisplayIcon "REG_SZ $folder\\quivendel.exe"
expect_value InstallLocation "REG_SZ $folder"
expect_value UninstallString "REG_SZ \"$folder\\Uninstall.exe\""
expect_value QuietUninstallString "REG_SZ \"$folder\\Uninstall.exe\" /S"
expect_value NoModify "REG_DWORD 0x1"
expect_value NoRepair "REG_DWORD 0x1"
# The size in KiB, within a few of the listed files' (each counted in whole KiB).
size=$(registry_value "$uninstall_key" EstimatedSize | sed -nE 's/^REG_DWORD (0x[0-9a-f]+)$/\1/p')
files_kib=$(($(cd "$target" && xargs cat <"$expected" | wc -c) / 1024))
[ -n "$size" ] && ((size >= files_kib - 5 && size <= files_kib + 5)) ||
  fail "EstimatedSize is '$(registry_value "$uninstall_key" EstimatedSize)', the files hold $files_kib KiB"
[ "$(user_path)" = "REG_EXPAND_SZ $own_path" ] || fail "without /PATH the PATH became $(user_path)"

# --- the Start-menu link starts the installed clock ---------------------------
menu_link "Quivendel - Liesmich" >/dev/null
menu_link "Quivendel deinstallieren" >/dev/null
mapfile -t link < <(python3 "$here/shell_link.py" "$(menu_link Quivendel)")
[ "${link[0]}" = "$folder\\quivendel.exe" ] || fail "the link starts '${link[0]}'"
[ "${link[1]}" = "$folder" ] || fail "the link starts in '${link[1]}'"
[ -f "$(unix_name "${link[0]}")" ] || fail "the link's target '${link[0]}' is not there"
(cd "$(unix_name "${link[1]}")" && exec "$wine_run" "${link[0]}") >"$work/clock.log" 2>&1 &
clock_pid=$!
pids+=("$clock_pid")
find_window() { xdotool search --onlyvisible --name '^Quivendel$' | head -n1 | grep .; }
wait_for "the clock's window" find_window
window=$(find_window)
# Its picture drawn: the hubs and hands, pure blue, in the window.
painted() {
  import -window "$window" "$artifacts/started-through-the-link.png" &&
    (($(convert "$artifacts/started-through-the-link.png" -fill black +opaque '#0000ff' \
      -fill white -opaque '#0000ff' -format '%[fx:round(mean*w*h)]' info:) > 100))
}
wait_for "the clock's picture" painted

# --- neither uninstalled nor installed while it runs --------------------------
before=$(installation_state)
# In its folder (_?=), so that the uninstaller's own status comes back.
status=0
windows "$folder\\Uninstall.exe" /S "_?=$folder" || status=$?
[ "$status" = 2 ] || fail "the uninstaller ended with status $status while the clock runs"
[ "$(installation_state)" = "$before" ] || fail "the uninstaller changed things while the clock runs"
status=0
windows "$installer" /S "/D=$folder" || status=$?
[ "$status" = 2 ] || fail "the installer ended with status $status while the clock runs"
[ "$(installation_state)" = "$before" ] || fail "the installer changed things while the clock runs"
kill -0 "$clock_pid" 2>/dev/null || fail "the clock ended: $(cat "$work/clock.log")"

# Datei -> Ende.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+d
sleep 0.5
xdotool key e
ended() { ! kill -0 "$clock_pid" 2>/dev/null; }
wait_for "the clock to end" ended

# --- installed again once it is closed, with the PATH -------------------------
windows "$installer" /S /PATH "/D=$folder" || fail "the installer failed with status $? after the clock ended"
[ "$(installed_files)" = "$wanted" ] || fail "installed again: $(installed_files | tr "\n" " ")"
[ "$(user_path)" = "REG_EXPAND_SZ $own_path;$folder" ] || fail "with /PATH the PATH is $(user_path)"
text=$(windows cmd /c "quivendel-render --at 2026-03-29T01:59:59")
[ "$text" = "$(printf 'MMEZ 08:33:21 01:59:59\nMWZ 04:16:55 00:59:59')" ] ||
  fail "quivendel-render through the PATH printed: $text"
[ "$(windows cmd /c "quivendel-render --version" | tr -d '\r')" = "quivendel-render $version" ] ||
  fail "quivendel-render --version is not $version"

# --- uninstalled as "Apps & Features" does it ---------------------------------
quiet=$(registry_value "$uninstall_key" QuietUninstallString | sed -nE 's/^REG_SZ "([^"]*)" (.*)$/\1 \2/p')
read -r uninstaller switches <<<"$quiet"
windows "$uninstaller" "$switches"
# The uninstaller goes on in a copy of itself after the started one has ended.
eventually_gone() { gone; }
wait_until 60 eventually_gone || fail "left after uninstalling: $(find "$target" 2>/dev/null) $(start_menu)"
[ "$(user_path)" = "REG_EXPAND_SZ $own_path" ] || fail "after uninstalling the PATH is $(user_path)"

# --- a PATH too long for the installer's texts stays as it is -----------------
long_path=$own_path
while ((${#long_path} < 1500)); do long_path+=";C:\\Werkzeuge\\Ordner${#long_path}"; done
windows reg add "$environment_key" /v Path /t REG_EXPAND_SZ /d "$long_path" /f >/dev/null
windows "$installer" /S /PATH "/D=$folder" || fail "the installer failed with status $? on a long PATH"
[ "$(user_path)" = "REG_EXPAND_SZ $long_path" ] || fail "a long PATH became $(user_path)"
[ -z "$(registry_value "$uninstall_key" PathEntry)" ] || fail "a PATH entry is kept that was not added"
windows "$folder\\Uninstall.exe" /S
wait_until 60 eventually_gone || fail "left after uninstalling: $(find "$target" 2>/dev/null)"
[ "$(user_path)" = "REG_EXPAND_SZ $long_path" ] || fail "the uninstaller changed a long PATH"

# --- installed through its pages; the finish page starts the clock -----------
windows reg add "$environment_key" /v Path /t REG_EXPAND_SZ /d "$own_path" /f >/dev/null
windows "$installer" "/D=$folder" >"$work/installer.log" 2>&1 &
installer_pid=$!
pids+=("$installer_pid")
find_installer() { xdotool search --onlyvisible --name '^Installation von Quivendel$' | head -n1 | grep .; }
wait_for "the installer's window" find_installer
installer_window=$(find_installer)
# The page has been drawn and stays as it is.
page_shown() {
  import -window "$installer_window" "$work/page-a.png" && sleep 0.5 &&
    import -window "$installer_window" "$work/page-b.png" &&
    ! cmp -s "$work/page-a.png" "$work/shown.png" && cmp -s "$work/page-a.png" "$work/page-b.png"
}
next_page() {
  cp "$work/page-b.png" "$work/shown.png"
  xdotool windowfocus --sync "$installer_window"
  xdotool key Return
  wait_for "the installer's next page" page_shown
}
: >"$work/shown.png"
wait_for "the welcome page" page_shown
next_page  # the licence
next_page  # the components
next_page  # the folder
cp "$work/page-b.png" "$work/shown.png"
xdotool windowfocus --sync "$installer_window"
xdotool key Return  # "Installieren", and when done the finish page
installed() { [ -f "$target/Uninstall.exe" ] && page_shown; }
wait_for "the finish page" installed
sleep 1
import -window "$installer_window" "$artifacts/finish-page.png"
# The processes of the prefix as "name parent id", from wmic's table.
processes() {
  windows wmic process get Name,ParentProcessId,ProcessId | iconv -f UTF-16 -t UTF-8 | tr -d '\r' |
    awk 'NR > 1 && NF == 3 { print $1, $2, $3 }'
}
installer_id=$(processes | awk -v name="$(basename "$installer")" '$1 == name { print $3 }')
[ -n "$installer_id" ] || fail "the installer is not among the processes: $(processes)"
xdotool windowfocus --sync "$installer_window"
xdotool key Return  # "Fertig stellen", "Quivendel starten" checked
wait_for "the clock started from the finish page" find_window
clock_parent=$(processes | awk '$1 == "quivendel.exe" { print $2 }')
[ -n "$clock_parent" ] || fail "no quivendel.exe among the processes: $(processes)"
[ "$clock_parent" != "$installer_id" ] ||
  fail "the finish page started the clock as the installer's child ($installer_id)"
ended_installer() { ! kill -0 "$installer_pid" 2>/dev/null; }
wait_for "the installer to end" ended_installer
window=$(find_window)
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+d
sleep 0.5
xdotool key e
no_clock() { ! processes | grep -q '^quivendel.exe '; }
wait_for "the clock to end" no_clock
windows "$folder\\Uninstall.exe" /S
wait_until 60 eventually_gone || fail "left after uninstalling: $(find "$target" 2>/dev/null)"

echo "installed $(echo "$found" | wc -l) files, started through the link, refused while it ran," \
  "installed with the PATH, uninstalled without a trace, a long PATH left alone, installed" \
  "through its pages, whose finish page started the clock through Explorer"
