#!/usr/bin/env bash
# What a screen reader finds of the real program under an X server of its
# own, through AT-SPI on a session bus of the test's own: every control of
# the panel with its name, role and value, the menu's items by their
# captions and the picture by its readings; a value set through AT-SPI
# reaches the field.
#
# Usage: x11_accessibility_test.sh QUIVENDEL ARTIFACTS_DIR
# The listings land in ARTIFACTS_DIR. Skipped (77) without dbus-run-session,
# the accessibility bus or python3-pyatspi.
set -euo pipefail

program=$1
artifacts=$2
readonly timeout_s=30
readonly python=/usr/bin/python3  # Debian's, which has pyatspi
lister=$(dirname "${BASH_SOURCE[0]}")/atspi_listing.py

for need in dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$need" >/dev/null || { echo "SKIP: $need is missing"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is missing"; exit 77; }

# Everything below on a session bus of its own, which starts the
# accessibility bus when it is first asked for.
if [ -z "${QUIVENDEL_OWN_BUS:-}" ]; then
  exec env QUIVENDEL_OWN_BUS=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

rm -rf "$artifacts"
mkdir -p "$artifacts"
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
bus=$DBUS_SESSION_BUS_ADDRESS
start_test_session
export DBUS_SESSION_BUS_ADDRESS=$bus

# Qt speaks AT-SPI when a screen reader is running or, as here, when told to.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
pids+=($!)

# The panel and the menu as they are at the start; the readings change.
readonly expected='application | Quivendel
  frame | Quivendel
    filler | 
      filler | MMEZ ##:##:##, ##:##:##; MWZ ##:##:##, ##:##:##
      frame | 
        label | Grundzahl
        spin button | Grundzahl = 100 [1..200]
        label | Stunden/Tag
        spin button | Stunden/Tag = 100 [1..200]
        label | geogr.Länge
        spin button | geogr.Länge = 13 [-180..180]
        radio button | Ortszeit
        radio button | Weltzeit
        radio button | Sternzeit
    menu bar | 
      menu item | Datei
        popup menu | 
          menu item | Kopieren
          separator | 
          menu item | Ende
      menu item | Einstellungen
        popup menu | 
          menu item | zweite Uhr
          menu item | mathematische Richtung
          menu item | Zeitbezeichnungen
          separator | 
          menu item | Kompaktansicht
          menu item | Immer im Vordergrund
      menu item | Hilfe
        popup menu | 
          menu item | Über Quivendel …'

masked() { sed -E 's/[0-9]{2}:[0-9]{2}:[0-9]{2}/##:##:##/g' "$1"; }
listed() {
  "$python" "$lister" Quivendel "$@" >"$work/listing" 2>"$work/lister.log" &&
    grep -q 'MMEZ\|MMESZ' "$work/listing"
}
wait_for "the window on the accessibility bus" listed
cp "$work/listing" "$artifacts/atspi-listing.txt"
cat "$artifacts/atspi-listing.txt"
diff <(masked "$artifacts/atspi-listing.txt" | sed 's/MMESZ/MMEZ/') <(echo "$expected") ||
  fail "the controls are not listed as expected"

# Stunden/Tag set to 24 by a screen reader: the field's text and value.
listed "Stunden/Tag" 24 || fail "the value could not be set: $(cat "$work/lister.log")"
cp "$work/listing" "$artifacts/atspi-listing-24.txt"
grep -qx '        spin button | Stunden/Tag = 24 \[1..200\]' "$artifacts/atspi-listing-24.txt" ||
  fail "Stunden/Tag does not tell 24 after it was set: $(grep Stunden "$artifacts/atspi-listing-24.txt")"
echo "x11 accessibility test: all checks passed"
