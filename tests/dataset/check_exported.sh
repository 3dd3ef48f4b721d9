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
