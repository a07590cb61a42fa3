#!/bin/bash
# Opens an exported event list in a spreadsheet program and checks that the sheet holds the given texts
# (Chinese ones too, as they are typed here in UTF-8). A check made by hand after an export:
#
#   tests/eventlists/check_export_in_spreadsheet.sh build/windows/bin/config/Report/BUS/EventList_X.xls 车门
#
# Installs the spreadsheet program on first use. Prints the sheet as CSV; exits 1 when a text is missing.
set -euo pipefail
[[ $# -ge 1 && -f $1 ]] || { echo "usage: $0 FILE [TEXT...]" >&2; exit 2; }
file=$(readlink -f "$1")
shift
if ! command -v soffice >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends libreoffice-calc-nogui >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Comma-separated, double quotes, UTF-8 (76): what the sheet holds, not how the file is written.
HOME=$work timeout 120 soffice --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' \
    --outdir "$work" "$file" >"$work/convert.log" 2>&1 || { cat "$work/convert.log" >&2; exit 1; }
sheet=$(ls "$work"/*.csv)
cat "$sheet"
status=0
for text in "$@"; do
    grep -qF -- "$text" "$sheet" || { echo "missing in the sheet: $text" >&2; status=1; }
done
exit $status
