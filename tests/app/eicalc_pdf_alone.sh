#!/usr/bin/env bash
# eicalc --pdf on its own: no display, no platform named, and no Qt Widgets
# (nor PrintSupport, Charts or OpenGL) linked; the PDF's text reads back.
#
#   eicalc_pdf_alone.sh <eicalc> <golden dir>
#
# Exit status 77 (skipped) when ldd or pdftotext is missing.
set -eu
eicalc=$1
golden=$2
for tool in ldd pdftotext; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing"
        exit 77
    fi
done

linked=$(ldd "$eicalc")
for library in libQt6Widgets libQt6PrintSupport libQt6Charts libQt6OpenGL; do
    if grep -q "$library" <<<"$linked"; then
        echo "eicalc links $library:"
        grep "$library" <<<"$linked"
        exit 1
    fi
done
grep -q libQt6Gui <<<"$linked" || { echo "eicalc does not link libQt6Gui: the test sees no Qt at all"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$eicalc" --cost --date 2026年12月22日 \
    --pdf "$work/order.pdf" --documents "$golden/adapter_cool.sheet" >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -ne 0 ]; then
    echo "eicalc --pdf without a display ended with status $status:"
    cat "$work/err"
    exit 1
fi
if [ -s "$work/err" ]; then
    echo "eicalc --pdf wrote to standard error:"
    cat "$work/err"
    exit 1
fi
pdftotext -layout "$work/order.pdf" "$work/order.txt"
# The design sheet (its captions, an option, a field), the listing, the cost
# sheet and the winding window, each on its page.
for word in 铁心状态 工字 明远电子有限公司 3795 铁心重量 胶心价格 绕线窗口; do
    if ! grep -q "$word" "$work/order.txt"; then
        echo "the PDF's text lacks $word"
        exit 1
    fi
done
pages=$(grep -c $'\f' "$work/order.txt")
if [ "$pages" -lt 7 ]; then
    echo "the PDF has $pages pages, not the sheet, listing, cost sheet, winding window and the three documents"
    exit 1
fi
echo "eicalc --pdf without a display and without Qt Widgets: $pages pages"
