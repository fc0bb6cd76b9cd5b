#!/usr/bin/env bash
# The ZIP holds one folder of its own name with exactly the listed files,
# its program is the one built, and its texts have Windows' line ends.
# Usage: check-zip.sh PACKAGE-BASE INSTALLED-FILES PROGRAM
set -euo pipefail
base=$1 expected=$2 program=$3
zip=$base.zip
folder=$(basename "$base")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

python3 -m zipfile -e "$zip" "$scratch"
found=$(cd "$scratch" && find . -type f | sed 's|^\./||' | sort)
wanted=$(sed "s|^|$folder/|" "$expected" | sort)
if [ "$found" != "$wanted" ]; then
  echo "the ZIP holds other files than listed:" >&2
  diff <(echo "$wanted") <(echo "$found") >&2 || true
  exit 1
fi
cmp "$program" "$scratch/$folder/$(basename "$program")"
python3 "$(dirname "$0")/check_line_ends.py" "$scratch/$folder"/*.txt
echo "ZIP: $(echo "$found" | wc -l) files in $folder/"
