#!/usr/bin/env bash
# "zonewright check" runs with no terminal at all: no TERM, no standard input, output to a
# file. It reports in compiler form and tells success and failure by its exit status.
set -u
[ -x "${ZW_BINARY:-}" ] || { echo "FAIL: program not found: ${ZW_BINARY:-unset}" >&2; exit 1; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/zw-check.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cp "$ZW_DATA_DIR"/* "$dir"/
cd "$dir" || exit 1

fail() {
    echo "FAIL: $*" >&2
    cat "$dir/out.txt" >&2
    exit 1
}

env -u TERM setsid "$ZW_BINARY" check . </dev/null >out.txt 2>&1
status=$?
[ "$status" = 0 ] || fail "the shipped world gave status $status"
grep -Eq "^0 errors, 0 warnings, [0-9]+ notes? in 1 file \(" out.txt || fail "no summary line"
[ ! -e KEEP.QBK ] || fail "the checker wrote a backup"

# A second copy of the area repeats every vnum.
cp KEEP.ARE AGAIN.ARE
env -u TERM setsid "$ZW_BINARY" check . </dev/null >out.txt 2>&1
grep -q "^./KEEP.ARE:[0-9]*: error: .*\[duplicate-vnum\]$" out.txt ||
    fail "no error in compiler form"
env -u TERM setsid "$ZW_BINARY" check --format=json . </dev/null >out.txt 2>err.txt
status=$?
[ "$status" = 1 ] || fail "duplicate vnums gave status $status"
grep -q '"code": "duplicate-vnum"' out.txt || fail "no duplicate-vnum finding in the JSON"
tail -n 1 out.txt | grep -q '"errors": [1-9][0-9]*, .*}}$' || fail "the JSON does not end with its summary"
grep -q "errors, " err.txt || fail "no summary line on standard error"

env -u TERM setsid "$ZW_BINARY" check --format=sarif . </dev/null >out.txt 2>err.txt
[ "$?" = 1 ] || fail "SARIF gave another status"
grep -q '"version": "2.1.0"' out.txt || fail "no SARIF version"

mkdir empty
env -u TERM setsid "$ZW_BINARY" check empty </dev/null >out.txt 2>&1
[ "$?" = 2 ] || fail "a folder without area files passed"
grep -q "no area files in empty" out.txt || fail "no message for the empty folder"
exit 0
