#!/usr/bin/env bash
# The golden designs on 出厂资料 exported by --export-data and read back by
# --data: check.sh runs an eicalc that adds --data DIR to every run.
#
#   check_exported.sh <eicalc> <check.sh> <golden dir>
set -eu
eicalc=$1
check=$2
golden=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$eicalc" --export-data "$work/data"
# The tables of the automatic choice and of the steel are exported too, so
# that the designs below read them back from the folder.
for table in core_choices.csv curve_groups.csv curve_steps.csv steel_grades.csv; do
    if [ ! -s "$work/data/$table" ]; then
        echo "check_exported.sh: --export-data wrote no $table" >&2
        exit 1
    fi
done
printf '#!/bin/sh\nexec "%s" --data "%s" "$@"\n' "$eicalc" "$work/data" > "$work/eicalc"
chmod +x "$work/eicalc"
"$check" "$work/eicalc" "$golden"
# Beyond the golden sections: the card, the tests, the cost sheet and the
# trace of the sheets without arguments of their own are the same with the
# exported set, and with a folder written before the enamel grades, the
# design rules, the new order's texts and the test rules (it reads them as
# 出厂资料's).
cp -r "$work/data" "$work/older"
rm "$work/older/enamel_grades.csv" "$work/older/design_rules.csv" "$work/older/new_order.csv" "$work/older/test_rules.csv"
date_text="2026年12月22日"
for sheet in "$golden"/*.sheet; do
    name=$(basename "$sheet" .sheet)
    [ -f "$golden/$name.args" ] && continue
    "$eicalc" --card --tests --cost --trace --date "$date_text" "$sheet" > "$work/$name.built-in"
    for folder in data older; do
        "$eicalc" --data "$work/$folder" --card --tests --cost --trace --date "$date_text" "$sheet" > "$work/$name.$folder"
        if ! cmp -s "$work/$name.built-in" "$work/$name.$folder"; then
            echo "FAIL $name: the exported 出厂资料 ($folder) gives other --card --tests --cost --trace output"
            diff -u "$work/$name.built-in" "$work/$name.$folder" | head -20
            exit 1
        fi
    done
done
echo "card, tests, cost and trace: the same with the exported 出厂资料, with and without the newer files"
