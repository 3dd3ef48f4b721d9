#!/usr/bin/env bash
# The parts of README.md and data/man/eicalc.1 that are made from the
# program's tables (the flags each command of eicalc takes, the fields of both
# sheets) lie between marker lines naming the part:
#
#   <!-- begin: eireference fields-readme -->  …  <!-- end: eireference -->
#   .\" begin: eireference fields-man          …  .\" end: eireference
#
# This script writes each part again from what `eireference PART` prints;
# with --check it changes nothing and fails, showing the difference, where a
# file's part is not what the tables give.
#
#   tools/update-reference.sh [--check] [EIREFERENCE]   (default build-ci/src/app/eireference)
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
exe=${1:-build-ci/src/app/eireference}
[ -x "$exe" ] || { echo "no eireference at $exe (build it first)" >&2; exit 2; }

# The file with every part between its markers printed anew.
spliced() {
    awk -v exe="$exe" '
        /begin: eireference [a-z-]+/ {
            print
            match($0, /begin: eireference [a-z-]+/)
            part = substr($0, RSTART + 19, RLENGTH - 19)
            command = "\"" exe "\" " part
            while ((command | getline line) > 0) print line
            if (close(command) != 0) { print "eireference " part " failed" > "/dev/stderr"; exit 1 }
            inside = 1
            next
        }
        /end: eireference/ { inside = 0 }
        !inside { print }
    ' "$1"
}

failed=0
for file in README.md data/man/eicalc.1; do
    grep -q 'begin: eireference' "$file" || { echo "FAIL: $file has no part made from the tables"; failed=1; continue; }
    new=$(mktemp)
    spliced "$file" >"$new"
    if [ $check -eq 1 ]; then
        if ! diff -u "$file" "$new"; then
            echo "FAIL: $file differs from the tables; run tools/update-reference.sh"
            failed=1
        fi
        rm -f "$new"
    else
        cat "$new" >"$file"
        rm -f "$new"
    fi
done
[ $failed -eq 0 ] && [ $check -eq 1 ] && echo "ok: README.md and data/man/eicalc.1 agree with the tables"
exit $failed
