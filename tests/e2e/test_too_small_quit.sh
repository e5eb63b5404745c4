#!/usr/bin/env bash
# Q (or Ctrl-C) on the notice of a terminal too small for the screen ends the program with
# the terminal restored: status 0 with nothing unsaved; with unsaved changes the recovery
# file is written first and named, and the status is 1.
source "$(dirname "$0")/lib.sh"
e2e_setup
original="$ZW_DATA_DIR/KEEP.ARE"

# Makes the pane too short for the screen and waits for the notice.
shrink() {
    e2e_tmux resize-window -t "$E2E_SESSION" -x 100 -y 20
    wait_for_text "This terminal is 100 x 20. Make the terminal at least 80 x 25, or press Q to quit." \
        || fail "no notice on a small terminal"
}

grow() {
    e2e_tmux resize-window -t "$E2E_SESSION" -x 100 -y 30
}

# 1. Nothing unsaved: Q quits with status 0 and writes nothing.
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
load_first_listed_area KEEP.ARE
shrink
send_keys x  # any other key is still ignored
sleep 0.3
status_written && fail "a key other than Q ended the program"
send_keys q
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "Q ended the program with $status"
grow
assert_terminal_restored
pane_contains "zonewright:" && fail "a message although nothing was written"
[ -e "$E2E_DIR/KEEP.SAV" ] && fail "a recovery file although nothing was unsaved"
clear_pane

# 2. Unsaved changes: Ctrl-C writes KEEP.SAV, names it, and ends with status 1.
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
load_first_listed_area KEEP.ARE
make_a_room_in_the_walk_through
shrink
send_keys C-c
status=$(wait_for_exit)
[ "$status" = "exit=1" ] || fail "Ctrl-C ended the program with $status"
grow
assert_terminal_restored
wait_for_text "zonewright: unsaved changes written to KEEP.SAV" || fail "no message naming KEEP.SAV"
[ -s "$E2E_DIR/KEEP.SAV" ] || fail "no KEEP.SAV"
cmp -s "$E2E_DIR/KEEP.SAV" "$original" && fail "KEEP.SAV does not hold the change"
cmp -s "$E2E_DIR/KEEP.ARE" "$original" || fail "KEEP.ARE was changed"
exit 0
