#!/usr/bin/env bash
# Builds the Debian package into a scratch directory, unpacks it there with
# dpkg -x (nothing is installed into the system) and checks what it holds:
# its fields and Depends, eicalc running from the unpacked tree on the default
# sheet, the manual pages and the changelog compressed as Debian wants them,
# and the desktop files wired together by the application id.
#
#   check_deb.sh <cpack> <CPackConfig.cmake> <scratch dir> <app id> <gui ON|OFF> <package>...
#
# Every <package> must be named in Depends, and no package twice.
set -u
if [ $# -lt 5 ]; then
    echo "usage: $0 <cpack> <CPackConfig.cmake> <scratch dir> <app id> <gui ON|OFF> <package>..." >&2
    exit 2
fi
cpack=$1 config=$2 scratch=$3 app_id=$4 gui=$5
shift 5
failed=0
fail() { echo "FAIL: $*"; failed=1; }

rm -rf "$scratch"
mkdir -p "$scratch"
if ! "$cpack" -G DEB --config "$config" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
debs=("$scratch"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one .deb in $scratch/out, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = eicalc ] || fail "Package is not eicalc"
[ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "Section is not science"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Package names of Depends, without versions or alternatives.
names=$(printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sort -u)
twice=$(printf '%s\n' "$depends" | tr ',' '\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sort | uniq -d)
[ -z "$twice" ] || fail "Depends names more than once:" $twice
for package in "$@"; do
    grep -qx -- "$package" <<<"$names" || fail "Depends does not name $package"
done

root=$scratch/root
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
grep -q 'GPL-3.0-or-later' "$root/usr/share/doc/eicalc/copyright" || fail "copyright does not name GPL-3.0-or-later"

# gzip -9n: best compression (XFL 2) and neither name nor time in the header.
check_gzip() {
    [ -f "$1" ] || { fail "no $1"; return; }
    gzip -t "$1" || fail "$1 is not gzip"
    read -r id1 id2 method flags t1 t2 t3 t4 xfl < <(od -An -tu1 -N9 "$1")
    [ "$id1 $id2 $method" = "31 139 8" ] || fail "$1 is not deflated gzip"
    [ "$flags" = 0 ] || fail "$1 keeps the file's name (gzip flags $flags)"
    [ "$t1$t2$t3$t4" = 0000 ] || fail "$1 keeps a time stamp"
    [ "$xfl" = 2 ] || fail "$1 is not compressed with -9"
}
check_gzip "$root/usr/share/man/man1/eicalc.1.gz"
[ ! -e "$root/usr/share/man/man1/eicalc.1" ] || fail "the man page of eicalc is not compressed"
changelog=$root/usr/share/doc/eicalc/changelog.gz
check_gzip "$changelog"
if [ -f "$changelog" ]; then
    logged=$(gzip -dc "$changelog" | dpkg-parsechangelog -l - -S Version) || fail "changelog does not parse"
    [ "$logged" = "$(dpkg-deb -f "$deb" Version)" ] || fail "changelog's version $logged is not the package's"
fi

# An empty sheet file gives the default sheet, which fits.
out=$("$root/usr/bin/eicalc" --date "2026年12月23日" /dev/null) || fail "eicalc exits with status $?"
[ "$(printf '%s\n' "$out" | head -n 1)" = "[outcome]" ] || fail "eicalc output does not start with [outcome]"
grep -q '能绕下' <<<"$out" || fail "eicalc output does not contain 能绕下"

if [ "$gui" = ON ]; then
    "$root/usr/bin/eisheet" --help >/dev/null || fail "eisheet --help exits with status $?"
    check_gzip "$root/usr/share/man/man1/eisheet.1.gz"
    desktop=$root/usr/share/applications/$app_id.desktop
    report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
    appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree"

    # The entry's icon, in every size, square images of that size.
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon" = "$app_id" ] || fail "Icon=$icon is not $app_id"
    hicolor=$root/usr/share/icons/hicolor
    [ -f "$hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
    for size in 16 32 48 64 128 256; do
        png=$hicolor/${size}x${size}/apps/$icon.png
        if [ ! -f "$png" ]; then fail "no icon $png"; continue; fi
        # Width and height: big-endian words at bytes 16 and 20 of the PNG header.
        read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
        w=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 )) h=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
        [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x$h"
    done

    # Every MIME type the entry opens is declared, *.eis among its globs.
    mime=$root/usr/share/mime
    XDG_DATA_DIRS=$root/usr/share update-mime-database "$mime" || fail "update-mime-database"
    for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
        grep -q "^$type\$" "$mime/types" || fail "MIME type $type is not declared"
    done
    grep -q ':application/x-ei-design:\*\.eis$' "$mime/globs2" || fail "*.eis is not application/x-ei-design"
    grep -qx 'application/x-ei-design text/plain' "$mime/subclasses" || fail "a design file is not text/plain"
    grep -qx "application/x-ei-design:$app_id" "$mime/icons" || fail "a design file has not the icon $app_id"
fi

[ $failed -eq 0 ] && echo "ok: $(basename "$deb")"
exit $failed
