#!/usr/bin/env bash
# An installation into a fresh prefix: the program, its manual page and the shipped data
# land where they belong, and the installed program, started in a folder that holds only
# an area file, takes the list files from its data folder and reports one that is in
# neither place.
source "$(dirname "$0")/lib.sh"
e2e_setup
prefix="$E2E_DIR/prefix"
cmake --install "$ZW_BUILD_DIR" --prefix "$prefix" >"$E2E_DIR/install.log" 2>&1 \
    || fail "cmake --install failed: $(cat "$E2E_DIR/install.log")"

[ -x "$prefix/bin/zonewright" ] || fail "no program in bin/"
grep -q '^\.TH ZONEWRIGHT 1' "$prefix/share/man/man1/zonewright.1" || fail "no manual page zonewright(1)"
for f in "$ZW_DATA_DIR"/*; do
    cmp -s "$f" "$prefix/share/zonewright/$(basename "$f")" || fail "$(basename "$f") is not in share/zonewright/"
done
"$prefix/bin/zonewright" --help | grep -qF "$prefix/share/zonewright" \
    || fail "the help does not name the installed data folder"

# One list file in neither place; all the others only in the data folder.
rm "$prefix/share/zonewright/TRIGGERS.LST"
mkdir "$E2E_DIR/areas"
cp "$ZW_DATA_DIR/KEEP.ARE" "$E2E_DIR/areas/OWN.ARE"
send_text "cd '$E2E_DIR/areas'"
send_keys Enter
ZW_PROGRAM="$prefix/bin/zonewright" start_program

# TRIGGERS.LST is checked last, so its two-second pause shows the whole report.
wait_for_text "Checking file: TRIGGERS.LST" || fail "the start-up check did not run"
wait_for_text "Could not open file." || fail "the missing list file is not reported"
report=$(pane_text)
[ "$(grep -c 'Could not open file\.' <<<"$report")" = 1 ] || fail "list files of the data folder were not found"
grep -A1 'Checking file: TRIGGERS.LST' <<<"$report" | grep -qF ' Could not open file.' \
    || fail "the report names the wrong file"

wait_for_text --timeout 30 "Create a New Area" || fail "the main menu did not appear"
load_first_listed_area OWN.ARE "$E2E_DIR/areas"
send_keys Escape Enter
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
[ "$(ls "$E2E_DIR/areas")" = "$(printf 'OWN.ARE\nOWN.QBK')" ] || fail "unexpected files: $(ls "$E2E_DIR/areas")"
assert_terminal_restored
