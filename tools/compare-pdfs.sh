#!/usr/bin/env bash
# Writes the PDF document of every golden design through two builds of
# eicalc (`--pdf F --documents`, and the same with `--cost`) and compares
# them: the text of each (pdftotext -layout) byte for byte, and every page
# drawn at 96 dpi (pdftoppm) pixel by pixel. A page that differs is named
# with the number of pixels that differ and the box that holds them.
#
#   tools/compare-pdfs.sh OLD_EICALC NEW_EICALC [KEEP_DIR]
#
# Exit status 0 when texts and pages are the same, 1 when a text or a page
# differs, 2 on a bad command line or when a tool is missing. With KEEP_DIR
# the PDFs, texts and pages are kept there.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 OLD_EICALC NEW_EICALC [KEEP_DIR]" >&2
    exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
for program in "$old" "$new"; do
    if [ ! -x "$program" ]; then
        echo "$0: $program is not an executable" >&2
        exit 2
    fi
done
for tool in pdftotext pdftoppm python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: $tool is missing (poppler-utils, python3)" >&2
        exit 2
    fi
done

here=$(cd "$(dirname "$0")/.." && pwd)
golden=$here/tests/golden_designs
if [ $# -eq 3 ]; then
    mkdir -p "$3"
    work=$(realpath "$3")
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
date_text=$(date +%Y-%m-%d)

# Counts the differing pixels of two PPM files (P6, 8 bits) and the box that
# holds them; prints "SIZE" when the pages differ in size.
count_pixels() {
    python3 - "$1" "$2" <<'PY'
import sys

def read(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]

w1, h1, a = read(sys.argv[1])
w2, h2, b = read(sys.argv[2])
if (w1, h1) != (w2, h2):
    print(f'SIZE {w1}x{h1} against {w2}x{h2}')
    sys.exit()
count, box = 0, [w1, h1, -1, -1]
for y in range(h1):
    row = y * w1 * 3
    if a[row:row + w1 * 3] == b[row:row + w1 * 3]:
        continue
    for x in range(w1):
        i = row + x * 3
        if a[i:i + 3] != b[i:i + 3]:
            count += 1
            box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
print(f'{count} pixels in x {box[0]}..{box[2]}, y {box[1]}..{box[3]}')
PY
}

differ=0
cases=0
for sheet in "$golden"/*.sheet; do
    name=$(basename "$sheet" .sheet)
    args=()
    if [ -f "$golden/$name.args" ]; then
        mapfile -t args <"$golden/$name.args"
    fi
    for variant in plain cost; do
        extra=(--date "$date_text")
        [ "$variant" = cost ] && extra+=(--cost)
        case=$name-$variant
        cases=$((cases + 1))
        for side in old new; do
            program=$old
            [ "$side" = new ] && program=$new
            # From the designs' folder, where their arguments name their data sets.
            (cd "$golden" && env -u DISPLAY -u QT_QPA_PLATFORM "$program" "${args[@]}" "${extra[@]}" \
                --pdf "$work/$case-$side.pdf" --documents "$sheet" >/dev/null 2>"$work/$case-$side.err") || true
            if [ ! -s "$work/$case-$side.pdf" ]; then
                echo "$case: $side wrote no PDF: $(head -c 300 "$work/$case-$side.err")"
                differ=1
                continue 2
            fi
            pdftotext -layout "$work/$case-$side.pdf" "$work/$case-$side.txt"
            pdftoppm -r 96 "$work/$case-$side.pdf" "$work/$case-$side"
        done
        if ! cmp -s "$work/$case-old.txt" "$work/$case-new.txt"; then
            echo "$case: text differs"
            diff "$work/$case-old.txt" "$work/$case-new.txt" | head -n 6 || true
            differ=1
        fi
        for page in "$work/$case-old"-*.ppm; do
            new_page=${page/-old-/-new-}
            label=${page##*-old-}
            label=${label%.ppm}
            if [ ! -f "$new_page" ]; then
                echo "$case: page $label missing in the new PDF"
                differ=1
            elif ! cmp -s "$page" "$new_page"; then
                echo "$case: page $label: $(count_pixels "$page" "$new_page")"
                differ=1
            fi
        done
        for page in "$work/$case-new"-*.ppm; do
            [ -f "${page/-new-/-old-}" ] || { echo "$case: page ${page##*-new-} only in the new PDF"; differ=1; }
        done
    done
done
echo "$cases documents compared"
exit "$differ"
