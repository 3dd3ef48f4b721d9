#!/usr/bin/env bash
# An executable's --help, its usage on a bad command line and its manual page
# must name the same flags; the manual page must format without warnings;
# --version and the page's header give the version; --help names every word
# of EI_HELP_NAMES (blank-separated); with EI_README, the usage line that
# file shows ("    build/src/<name> ...") names the flags of --help's first,
# and its table of the flags each command takes (made by eireference) the
# flags of --help's.
#
#   check_help.sh <name> <version> <exe> <man page> <bad argument>...
set -u
if [ $# -lt 5 ]; then
    echo "usage: $0 <name> <version> <exe> <man page> <bad argument>..." >&2
    exit 2
fi
name=$1 version=$2 exe=$3 page=$4
shift 4
failed=0
fail() { echo "FAIL: $*"; failed=1; }

flags() { grep -o -- '--[a-z][a-z-]*' | sort -u; }

help=$("$exe" --help) || fail "$name --help exits with status $?"
case $help in
    "usage: $name "*) ;;
    *) fail "$name --help does not start with 'usage: $name'" ;;
esac

for word in ${EI_HELP_NAMES:-}; do
    grep -qF -- "$word" <<<"$help" || fail "$name --help does not name $word"
done

shown=$("$exe" --version) || fail "$name --version exits with status $?"
[ "$shown" = "$name $version" ] || fail "$name --version prints '$shown', not '$name $version'"
grep -q "^\.TH .* \"eicalc $version\"" "$page" || fail "the header of $page does not name eicalc $version"

usage=$("$exe" "$@" 2>&1 >/dev/null) && fail "$name $* exits with status 0"
usage=$(printf '%s\n' "$usage" | grep '^usage:')
[ -n "$usage" ] || fail "$name $* prints no usage line"

# Flags of the OPTIONS section, written \-\-name in the page.
man_flags=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed 's/\\-/-/g' | flags)
help_flags=$(printf '%s\n' "$help" | flags)
[ -n "$man_flags" ] || fail "$page has no flags under OPTIONS"
if [ "$man_flags" != "$help_flags" ]; then
    fail "flags of $page and of $name --help differ:"
    diff <(echo "$man_flags") <(echo "$help_flags")
fi
missing=$(comm -23 <(printf '%s\n' "$usage" | flags) <(echo "$help_flags"))
[ -z "$missing" ] || fail "flags of the usage line missing from $name --help:" $missing

if [ -n "${EI_README:-}" ]; then
    readme_usage=$(grep -m1 "^    build/src/$name " "$EI_README" | flags)
    help_usage=$(printf '%s\n' "$help" | head -n 1 | flags)
    [ -n "$readme_usage" ] || fail "$EI_README shows no usage line of $name"
    if [ "$readme_usage" != "$help_usage" ]; then
        fail "flags of the usage line in $EI_README and of $name --help differ:"
        diff <(echo "$readme_usage") <(echo "$help_usage")
    fi
fi

if [ -n "${EI_README:-}" ] && grep -q 'begin: eireference commands-readme' "$EI_README"; then
    readme_taken=$(sed -n '/begin: eireference commands-readme/,/end: eireference/p' "$EI_README" | flags)
    help_taken=$(printf '%s\n' "$help" | sed -n '/^Which flags each command takes/,$p' | flags)
    [ -n "$help_taken" ] || fail "$name --help does not say which flags each command takes"
    if [ "$readme_taken" != "$help_taken" ]; then
        fail "flags each command takes differ between $EI_README and $name --help:"
        diff <(echo "$readme_taken") <(echo "$help_taken")
    fi
fi

warnings=$(groff -k -man -ww -z -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns on $page:"$'\n'"$warnings"
whatis=$(lexgrog "$page") || fail "lexgrog finds no NAME line in $page"
case $whatis in
    *": \"$name - "*) ;;
    *) fail "NAME line of $page does not name $name: $whatis" ;;
esac

[ $failed -eq 0 ] && echo "ok: $name --help, usage and $page agree"
exit $failed
