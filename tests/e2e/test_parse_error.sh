#!/usr/bin/env bash
# A malformed area file is not loaded and does not end the program: a window names the
# file with the reader's message and line, a key brings the main menu back with the area
# loaded before it, and no backup is written for the bad file.
source "$(dirname "$0")/lib.sh"
e2e_setup
rm -f "$E2E_DIR"/*.ARE "$E2E_DIR"/*.QBK
cp "$ZW_DATA_DIR/KEEP.ARE" "$E2E_DIR/AKEEP.ARE"
printf '\n#AREA { 1 50} Wren     Bad~  F 0\n\n#NOPE\n' > "$E2E_DIR/BAD.ARE"
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
load_first_listed_area AKEEP.ARE
echo changed > "$E2E_DIR/AKEEP.ARE"

send_keys Enter           # Load an Area, the line chosen last
wait_for_text "BAD.ARE" || fail "the malformed area is not in the file list"
send_keys Down Enter
wait_for_text "Save First" || fail "the save question did not appear"
send_keys N
wait_for_text "The area file BAD.ARE could not be loaded:" || fail "the window does not name the file"
expect_text_at 6 12 "Unknown Block Type"
expect_text_at 6 13 "Line #4"
expect_colour_at 6 12 9  # light red, as the other error messages
send_keys Enter
window_gone() { ! pane_contains "The area file BAD.ARE"; }
wait_until window_gone || fail "the window stayed on the screen"
wait_for_text "Walk-Through Mode" || fail "the main menu did not come back"
wait_for_text "BAD.ARE could not be loaded: Unknown Block Type" ||
    fail "the status line does not keep the failure"
[ -e "$E2E_DIR/BAD.QBK" ] && fail "a backup was written for the malformed file"

# The area loaded before is still there, under its own file name.
send_keys Down Down Enter  # Save Area
wait_for_text "was changed on disk" || fail "Save did not see the file changed on disk"
send_keys Y
wait_until cmp -s "$E2E_DIR/AKEEP.ARE" "$ZW_DATA_DIR/KEEP.ARE" \
    || fail "saving after the failed load did not write the old area to its file"
send_keys Escape Enter     # Exit: just saved, so no question
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
assert_terminal_restored
