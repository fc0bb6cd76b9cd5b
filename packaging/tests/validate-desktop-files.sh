#!/usr/bin/env bash
# The desktop entry and the AppStream file pass their validators, the
# latter pedantically, with nothing to say but the two notes below.
#   validate-desktop-files.sh DESKTOP_FILE METAINFO_FILE
set -uo pipefail
desktop=$1
metainfo=$2
skip=77

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps)"; exit $skip; }
done

# Notes we accept, by tag:
#   unknown-tag developer: <developer id=…> is AppStream 1.0's, which
#     Debian 12's AppStream 0.16 does not know yet;
#   cid-contains-uppercase-letter: de.quivendel.Quivendel names the
#     installed files and the window's desktop name; a pedantic hint only.
readonly accepted='unknown-tag developer|cid-contains-uppercase-letter'

status=0
report=$(desktop-file-validate "$desktop" 2>&1) || status=1
if [ -n "$report" ]; then
  printf 'desktop-file-validate %s:\n%s\n' "$desktop" "$report"
  status=1
fi

report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || status=1
if grep -E '^[EWIP]: ' <<<"$report" | grep -qvE "^[IP]: [^ ]+ ($accepted)( |$)"; then
  printf 'appstreamcli validate --pedantic %s:\n%s\n' "$metainfo" "$report"
  status=1
fi

# Software centres cut summaries longer than 35 characters, in every language.
long=$(python3 - "$metainfo" <<'PY'
import sys
import xml.etree.ElementTree as tree
for summary in tree.parse(sys.argv[1]).getroot().findall("summary"):
    if len(summary.text) > 35:
        print(f"summary of {len(summary.text)} characters: {summary.text}")
PY
)
if [ -n "$long" ]; then
  echo "$long"
  status=1
fi
exit $status
