#!/usr/bin/env bash
# Writes the tables beside this script again, as spreadsheets hand back what export
# writes: euro-metric.KTRProj exported by wattmere-cli, then opened and saved by
# LibreOffice Calc (Debian package libreoffice-calc-nogui) in German and English, as CSV
# with ";", "," and tabs, and as a workbook. The tests read the files and need neither.
#   make-samples.sh path/to/wattmere-cli
set -euo pipefail
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work QT_QPA_PLATFORM=offscreen

"$cli" export "$here/euro-metric.KTRProj" --defaults -o "$work/export.xlsx"
"$cli" export "$here/euro-metric.KTRProj" --defaults -o "$work/export.csv"

# calc LOCALE LANGUAGE-ID SEPARATOR OUTPUT INPUT [CSV-IMPORT-OPTIONS]
calc() {
  local locale=$1 language=$2 separator=$3 output=$4 input=$5 import=${6:-}
  local out="$work/out-$output"
  mkdir -p "$out"
  LC_ALL=$locale LANG=$locale soffice --headless --norestore \
    "-env:UserInstallation=file://$work/profile-$language" ${import:+"--infilter=$import"} \
    --convert-to "csv:Text - txt - csv (StarCalc):$separator,34,76,1,,$language,false,true,true" \
    --outdir "$out" "$input" >/dev/null
  mv "$out"/*.csv "$here/$output"
}
calc de_DE.UTF-8 1031 59 de-semicolon.csv "$work/export.xlsx"
calc de_DE.UTF-8 1031 44 de-comma.csv "$work/export.xlsx"
calc de_DE.UTF-8 1031 9 de-tab.csv "$work/export.xlsx"
calc en_US.UTF-8 1033 44 en-comma.csv "$work/export.xlsx"
calc en_US.UTF-8 1033 9 en-tab.csv "$work/export.xlsx"
# Our CSV opened in German without recognising "93.2" as a number: it stays text.
calc de_DE.UTF-8 1031 59 de-text-numbers.csv "$work/export.csv" "CSV:44,34,76,1,,1031,false,false"

mkdir -p "$work/out-xlsx"
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 soffice --headless --norestore \
  "-env:UserInstallation=file://$work/profile-1031" \
  --convert-to "xlsx:Calc Office Open XML" --outdir "$work/out-xlsx" "$work/export.xlsx" >/dev/null
mv "$work/out-xlsx/export.xlsx" "$here/resaved.xlsx"
