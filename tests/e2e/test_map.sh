#!/usr/bin/env bash
# "zonewright map" runs with no terminal at all: no TERM, no standard input, the picture to
# a file or to standard output, and its exit status tells a malformed area from a mistake
# on the command line.
set -u
[ -x "${ZW_BINARY:-}" ] || { echo "FAIL: program not found: ${ZW_BINARY:-unset}" >&2; exit 1; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/zw-map.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cp "$ZW_DATA_DIR"/KEEP.ARE "$dir"/
cd "$dir" || exit 1

fail() {
    echo "FAIL: $*" >&2
    cat "$dir/err.txt" >&2
    exit 1
}

env -u TERM setsid "$ZW_BINARY" map KEEP.ARE -o keep.svg </dev/null >out.txt 2>err.txt
status=$?
[ "$status" = 0 ] || fail "the sample area gave status $status"
[ ! -s out.txt ] || fail "with -o, something went to standard output"
head -n 1 keep.svg | grep -q '^<?xml version="1.0"' || fail "no XML declaration"
[ "$(tail -n 1 keep.svg)" = "</svg>" ] || fail "the picture does not end with </svg>"
[ "$(grep -c 'class="room"' keep.svg)" = 14 ] || fail "not one box for each of the 14 rooms"

env -u TERM setsid "$ZW_BINARY" map --format=text KEEP.ARE </dev/null >out.txt 2>err.txt
status=$?
[ "$status" = 0 ] || fail "--format=text gave status $status"
grep -q "^1204 ----- 1201 ----- 1203$" out.txt || fail "no line of rooms in the text map"

printf '#ROOMS\n#1\nA room~\nNothing.\n~\n0 x 0\nS\n#0\n#$\n' >BAD.ARE
env -u TERM setsid "$ZW_BINARY" map BAD.ARE </dev/null >out.txt 2>err.txt
status=$?
[ "$status" = 1 ] || fail "a malformed area gave status $status"
grep -q "^zonewright map: BAD.ARE:6: Flag Value Expected$" err.txt || fail "no reader's message with the line"

env -u TERM setsid "$ZW_BINARY" map --format=png KEEP.ARE </dev/null >out.txt 2>err.txt
status=$?
[ "$status" = 2 ] || fail "a usage error gave status $status"
exit 0
