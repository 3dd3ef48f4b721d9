#!/usr/bin/env bash
# Runs two builds of eicalc on the same random sheets and compares every text
# output byte for byte: standard output, standard error, the exit status and
# the design file --save writes. Each sheet is pressed with --cost --trace
# --card, some with --then steps and --answer texts; the sheets come from fixed
# seeds, so a run is the same every time.
#
#   tools/compare-outputs.sh OLD_EICALC NEW_EICALC [COUNT] [FIRST_SEED]
#
# Exit status 0 when nothing differs, 1 when some sheet differs (the first
# differences are shown, and the sheets kept in the folder named), 2 on a bad
# command line.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 4 ]; then
    echo "usage: $0 OLD_EICALC NEW_EICALC [COUNT] [FIRST_SEED]" >&2
    exit 2
fi
old=$1
new=$2
count=${3:-3000}
first=${4:-1}
for program in "$old" "$new"; do
    if [ ! -x "$program" ]; then
        echo "$0: $program is not an executable" >&2
        exit 2
    fi
done

work=$(mktemp -d)
keep=0
cleanup() { if [ "$keep" -eq 0 ]; then rm -rf "$work"; fi; }
trap cleanup EXIT

# One case a folder: sheet, optional then files, and args (one per line).
python3 - "$work" "$count" "$first" <<'PY'
import os, random, sys

work, count, first = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])

primary = ["100", "110", "115", "120", "127", "200", "220", "230", "240"]
secondary = ["1.5", "3.0", "4.5", "5.0", "6.0", "7.5", "9.0", "10", "12", "15", "18", "24"]
currents = ["0.1", "0.2", "0.3", "0.5", "0.8", "1", "2", "3", "5"]
voltage_fields = ["cboU2", "cboU3", "cboU4", "cboU5", "cboU6", "cboU7", "cboU8"]
current_fields = ["cboI2", "cboI3", "cboI4", "cboI5", "cboI6", "cboI11", "cboI12"]
wire_fields = ["txtd20", "txtd30", "txtd40", "txtd50", "txtd60", "txtd80", "txtd90"]
cores = ["28", "35", "41", "48", "54", "57", "66", "76.2", "85.8", "96", "105", "114", "133.2"]

def number(r, low, high):
    return f"{r.uniform(low, high):.{r.choice([0, 1, 2, 3])}f}"

def secondaries(r, lines):
    n = r.choice([1, 1, 1, 2, 2, 3, 4, 7])
    for k in range(n):
        lines.append(f"{voltage_fields[k]}={r.choice(secondary) if r.random() < 0.7 else number(r, 0.5, 60)}")
        lines.append(f"{current_fields[k]}={r.choice(currents) if r.random() < 0.7 else number(r, 0.01, 8)}")
    for k in range(n, 7):
        lines.append(f"{voltage_fields[k]}=0")
        lines.append(f"{current_fields[k]}=0")

def sheet(r):
    lines = [f"cboU1={r.choice(primary)}"]
    secondaries(r, lines)
    lines.append(f"cboF1={r.choice(['50', '60', '50', '400'])}")
    lines.append(f"cboE5={r.choice(['10', '15', '20', '25', '30'])}")
    lines.append(f"Frame1={r.choice(['opt14', 'opt15', 'opt16'])}")
    lines.append(f"FrameW11={r.choice(['Opt5', 'Opt6'])}")
    lines.append(f"FrameH22={r.choice(['Opt21', 'Opt21', 'Opt22'])}")
    lines.append(f"FrameS11={r.choice(['opt7', 'opt8', 'opt9'])}")
    if r.random() < 0.15:
        lines.append("FrameS31=opt10")
    if r.random() < 0.2:
        lines.append("FrameQ2=opt12")
    if r.random() < 0.25:
        lines.append(f"TxtEI={r.choice(cores)}")
        if r.random() < 0.5:
            lines.append(f"txtH={number(r, 10, 60)}")
    if r.random() < 0.15:
        lines.append(f"txtB={number(r, 0.8, 1.8)}")
    if r.random() < 0.1:
        lines.append(f"txtd20={number(r, 0.1, 2)}")
    if r.random() < 0.1:
        lines.append(f"txtW1={r.randint(200, 3000)}")
    if r.random() < 0.2:
        lines.append("[cost]")
        lines.append(f"txtG12={number(r, 5, 20)}")
        lines.append(f"cboX9={r.choice(['1.2', '1.5', '1.7'])}")
    return lines

def edits(r):
    lines = []
    choice = r.random()
    if choice < 0.3:
        lines.append(f"cboU2={r.choice(secondary)}")
    elif choice < 0.5:
        lines.append(f"cboI2={r.choice(currents)}")
    elif choice < 0.7:
        lines.append(f"Frame1={r.choice(['opt14', 'opt15', 'opt16'])}")
    elif choice < 0.85:
        lines.append("TxtEI=0")
        lines.append("txtH=0")
    else:
        lines.append(f"FrameS11={r.choice(['opt7', 'opt8', 'opt9'])}")
    return lines

for i in range(count):
    seed = first + i
    r = random.Random(seed)
    case = os.path.join(work, f"case{seed}")
    os.mkdir(case)
    with open(os.path.join(case, "sheet"), "w", encoding="utf-8") as f:
        f.write("\n".join(sheet(r)) + "\n")
    args = ["--cost", "--trace", "--card", "--date", "2027年1月1日"]
    if r.random() < 0.3:
        args += ["--presses", str(r.randint(2, 3))]
    for k in range(r.choice([0, 0, 1, 2])):
        name = os.path.join(case, f"then{k}")
        with open(name, "w", encoding="utf-8") as f:
            f.write("\n".join(edits(r)) + "\n")
        args += ["--then", name]
    # Mostly answers that go on (the 王字 section, bobbin sizes), now and then none.
    answers = []
    if r.random() < 0.9:
        for _ in range(r.choice([1, 2, 3, 6])):
            answers.append(r.choice(["0", "1"]))
            answers += [number(r, 3, 40), number(r, 3, 20)]
    for answer in answers[: r.choice([0, 1, 2, 4, 8, 18])]:
        args += ["--answer", answer]
    with open(os.path.join(case, "args"), "w", encoding="utf-8") as f:
        f.write("\n".join(args) + "\n")
PY

run() {
    local program=$1 case=$2 out=$3
    local args=()
    mapfile -t args <"$case/args"
    set +e
    "$program" "${args[@]}" --save "$out.eis" "$case/sheet" >"$out.stdout" 2>"$out.stderr"
    echo $? >"$out.status"
    set -e
}

differing=0
for case in "$work"/case*; do
    run "$old" "$case" "$case/old"
    run "$new" "$case" "$case/new"
    same=1
    for part in stdout stderr status eis; do
        if [ -e "$case/old.$part" ] || [ -e "$case/new.$part" ]; then
            if ! cmp -s "$case/old.$part" "$case/new.$part"; then
                same=0
                if [ "$differing" -lt 3 ]; then
                    echo "== $(basename "$case") $part differs:"
                    diff "$case/old.$part" "$case/new.$part" | head -20 || true
                fi
            fi
        fi
    done
    if [ "$same" -eq 0 ]; then
        differing=$((differing + 1))
    else
        rm -rf "$case"
    fi
done

echo "$count sheets from seed $first: $differing differ"
if [ "$differing" -ne 0 ]; then
    keep=1
    echo "the differing cases are kept in $work"
    exit 1
fi
