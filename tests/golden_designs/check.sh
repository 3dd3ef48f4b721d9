#!/usr/bin/env bash
# Whole-design golden tests: run eicalc on every <name>.sheet of a directory
# (extra arguments from <name>.args, one per line) and compare its output
# with <name>.expected.  Exit status 1 on any difference, with the diff shown.
#
#   check.sh <eicalc> <dir>
#
# Each .expected file is first checked against the reference model beside it
# (python3), so that a golden file cannot drift away from the formulas it was
# worked out from; without python3 the check fails.
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 <eicalc> <dir>" >&2
    exit 2
fi
eicalc=$1
dir=$2
date_text="2026年12月22日"

if [ ! -x "$eicalc" ]; then
    echo "check.sh: $eicalc is not an executable" >&2
    exit 2
fi

shopt -s nullglob
sheets=("$dir"/*.sheet)
if [ ${#sheets[@]} -eq 0 ]; then
    echo "check.sh: no .sheet files in $dir" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
model="$dir/reference_model.py"
model_ok=1
if command -v python3 >/dev/null 2>&1 && [ -f "$model" ]; then
    mkdir -p "$work/model"
    cp "$dir"/*.sheet "$work/model/"
    cp "$dir"/*.args "$work/model/" 2>/dev/null || true
    cp "$dir"/*.edits "$work/model/" 2>/dev/null || true
    # the data sets that .args files name by --data
    if [ -d "$dir/data" ]; then
        cp -r "$dir/data" "$work/model/"
    fi
    if python3 "$model" --generate "$work/model" >/dev/null; then
        for sheet in "${sheets[@]}"; do
            name=$(basename "$sheet" .sheet)
            if ! cmp -s "$work/model/$name.expected" "$dir/$name.expected"; then
                echo "MODEL $name: $name.expected is not what reference_model.py gives"
                diff -u "$dir/$name.expected" "$work/model/$name.expected" | head -40
                model_ok=0
            fi
        done
    else
        echo "MODEL reference_model.py failed"
        model_ok=0
    fi
else
    echo "MODEL python3 or reference_model.py missing: the expected files cannot be re-derived"
    model_ok=0
fi
if [ $model_ok -eq 0 ]; then
    failed=$((failed + 1))
fi

for sheet in "${sheets[@]}"; do
    name=$(basename "$sheet" .sheet)
    expected="$dir/$name.expected"
    args=()
    if [ -f "$dir/$name.args" ]; then
        while IFS= read -r line || [ -n "$line" ]; do
            [ -n "$line" ] && args+=("$line")
        done < "$dir/$name.args"
    fi
    actual="$work/$name.out"
    # Edits files of --then are named relative to the folder of the sheets.
    (cd "$dir" && "$eicalc" "${args[@]}" --date "$date_text" "$sheet") > "$actual" 2> "$work/$name.err"
    rc=$?
    if [ ! -f "$expected" ]; then
        echo "FAIL $name: no $name.expected"
        failed=$((failed + 1))
    elif [ $rc -ne 0 ]; then
        echo "FAIL $name: eicalc exit status $rc"
        cat "$work/$name.err"
        failed=$((failed + 1))
    elif diff -u --label "$name.expected" --label "$name (eicalc)" "$expected" "$actual"; then
        echo "ok   $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name"
        failed=$((failed + 1))
    fi
done

echo "designs: $passed passed, $failed failed"
[ $failed -eq 0 ]
