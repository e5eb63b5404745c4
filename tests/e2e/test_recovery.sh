#!/usr/bin/env bash
# Recovery: a run stopped from outside (SIGHUP as from a closed terminal, SIGTERM, SIGINT)
# with unsaved changes leaves KEEP.SAV, the file "Save Area" would have written, and never
# touches KEEP.ARE; without changes nothing is written; the next start offers to load it.
source "$(dirname "$0")/lib.sh"
e2e_setup
original="$ZW_DATA_DIR/KEEP.ARE"

# Starts the program and loads KEEP.ARE.
start_and_load() {
    start_program
    wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
    load_first_listed_area KEEP.ARE
}

# Sends the signal to the program and checks how it ended: status, terminal, message.
stop_with() {
    local signal=$1 status_wanted=$2 message=$3
    [ -s "$E2E_DIR/pid" ] || fail "no process id"
    kill -s "$signal" "$(cat "$E2E_DIR/pid")"
    status=$(wait_for_exit)
    [ "$status" = "exit=$status_wanted" ] || fail "SIG$signal: the program ended with $status"
    if [ -n "$message" ]; then
        wait_for_text "$message" || fail "SIG$signal: no message naming the file"
    else
        pane_contains "zonewright:" && fail "SIG$signal: a message although nothing was written"
    fi
    assert_terminal_restored
    clear_pane
    cmp -s "$E2E_DIR/KEEP.ARE" "$original" || fail "SIG$signal: KEEP.ARE was changed"
}

# 1. A change, back in the main menu, then the hang-up.
start_and_load
make_a_room_in_the_walk_through
send_text "quit"
send_keys Enter
wait_for_text "Walk-Through Mode" || fail "quit did not return to the main menu"
stop_with HUP 129 "zonewright: unsaved changes written to KEEP.SAV"
[ -s "$E2E_DIR/KEEP.SAV" ] || fail "no KEEP.SAV"
cmp -s "$E2E_DIR/KEEP.SAV" "$original" && fail "KEEP.SAV does not hold the change"
cp -p "$E2E_DIR/KEEP.SAV" "$E2E_DIR/recovered.first"

# 2. The next start asks about it; N leaves it where it is, and the same change saved with
#    "Save Area" gives the same bytes.
start_program
wait_for_text --timeout 60 "Unsaved work was kept in KEEP.SAV" || fail "no question about KEEP.SAV"
wait_for_text "Load it now? (Y/N)" || fail "the question does not ask"
pane_contains "Create a New Area" && fail "the main menu came before the question"
send_text "n"
wait_for_text "Create a New Area" || fail "the main menu did not follow the question"
[ -s "$E2E_DIR/KEEP.SAV" ] || fail "N did not leave KEEP.SAV"
load_first_listed_area KEEP.ARE
make_a_room_in_the_walk_through
send_text "quit"
send_keys Enter
wait_for_text "Walk-Through Mode" || fail "quit did not return to the main menu"
send_keys Up Enter  # Save Area
send_keys Escape Enter
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
cmp -s "$E2E_DIR/KEEP.ARE" "$E2E_DIR/recovered.first" || fail "KEEP.SAV is not what Save Area writes"
cp "$original" "$E2E_DIR/KEEP.ARE"
touch -d "2000-01-01" "$E2E_DIR/KEEP.ARE"
clear_pane

# 2b. Y loads it as KEEP.ARE with unsaved changes: Save writes the .ARE and the .SAV goes.
start_program
wait_for_text --timeout 60 "Load it now? (Y/N)" || fail "no question about KEEP.SAV"
send_text "y"
wait_for_text "Create a New Area" || fail "the main menu did not follow Y"
wait_for_text "Changed" || fail "the status line does not say the area has changed"
pane_contains "KEEP.ARE" || fail "the status line does not name KEEP.ARE"
send_keys Down Down Down Enter  # Save Area
send_keys Escape Enter
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
cmp -s "$E2E_DIR/KEEP.ARE" "$E2E_DIR/recovered.first" || fail "Y and Save did not write KEEP.SAV's area"
[ -e "$E2E_DIR/KEEP.SAV" ] && fail "the save left the loaded KEEP.SAV behind"
cp "$original" "$E2E_DIR/KEEP.ARE"
clear_pane

# 3. No change: a hang-up writes nothing.
start_and_load
stop_with HUP 129 ""
[ -e "$E2E_DIR/KEEP.SAV" ] && fail "KEEP.SAV written without a change"

# 4. SIGTERM in the middle of the walk, waiting for a command line.
start_and_load
make_a_room_in_the_walk_through
stop_with TERM 143 "zonewright: unsaved changes written to KEEP.SAV"
cmp -s "$E2E_DIR/KEEP.SAV" "$E2E_DIR/recovered.first" || fail "SIGTERM: KEEP.SAV differs from the saved change"
rm "$E2E_DIR/KEEP.SAV"

# 5. SIGTERM without a change, and SIGINT with one.
start_and_load
stop_with TERM 143 ""
[ -e "$E2E_DIR/KEEP.SAV" ] && fail "SIGTERM: KEEP.SAV written without a change"
start_and_load
make_a_room_in_the_walk_through
stop_with INT 130 "zonewright: unsaved changes written to KEEP.SAV"
cmp -s "$E2E_DIR/KEEP.SAV" "$E2E_DIR/recovered.first" || fail "SIGINT: KEEP.SAV differs from the saved change"

# 6. A .SAV older than its .ARE is not mentioned.
touch "$E2E_DIR/KEEP.ARE"
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
pane_contains "Unsaved work" && fail "an old KEEP.SAV was reported"
send_keys Escape Enter
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"

# 7. The terminal itself goes away (as with a dropped SSH connection) in the middle of the
#    walk: the recovery file is written all the same.
rm -f "$E2E_DIR/KEEP.SAV"
start_and_load
make_a_room_in_the_walk_through
e2e_tmux kill-server
wait_until test -s "$E2E_DIR/KEEP.SAV" || { echo "FAIL: no KEEP.SAV after the terminal closed" >&2; exit 1; }
cmp -s "$E2E_DIR/KEEP.SAV" "$E2E_DIR/recovered.first" \
    || { echo "FAIL: KEEP.SAV after the terminal closed differs from the saved change" >&2; exit 1; }
cmp -s "$E2E_DIR/KEEP.ARE" "$original" || { echo "FAIL: KEEP.ARE was changed" >&2; exit 1; }
