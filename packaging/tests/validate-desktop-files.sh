#!/usr/bin/env bash
# The desktop entry and the AppStream file pass their validators with
# nothing to say: no error, no warning, no hint.
#   validate-desktop-files.sh DESKTOP_FILE METAINFO_FILE
set -uo pipefail
desktop=$1
metainfo=$2
skip=77

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps)"; exit $skip; }
done

status=0
report=$(desktop-file-validate "$desktop" 2>&1) || status=1
if [ -n "$report" ]; then
  printf 'desktop-file-validate %s:\n%s\n' "$desktop" "$report"
  status=1
fi

# appstreamcli fails on errors and warnings; infos are advice we take too.
report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || status=1
if grep -qE '^[EWI]: ' <<<"$report"; then
  printf 'appstreamcli validate %s:\n%s\n' "$metainfo" "$report"
  status=1
fi
exit $status
