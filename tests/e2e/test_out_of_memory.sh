#!/usr/bin/env bash
# Out of memory while an area holds unsaved changes: a list file far larger than the memory
# left, read when a form opens, ends the run with status 1, but only after the area, with
# the change, is in KEEP.SAV, which the message names.
source "$(dirname "$0")/lib.sh"
# The sanitizers' allocators reserve more address space than any limit allows.
if grep -q __asan_init "$ZW_BINARY"; then
    echo "SKIP: the program is built with AddressSanitizer"
    exit 0
fi
e2e_setup
original="$ZW_DATA_DIR/KEEP.ARE"

# About 160 MB of address space: room for the program, none for a 200 MB list file (which
# is still below the size at which a file is refused unread).
ZW_PROGRAM="$E2E_DIR/limited.sh"
cat >"$ZW_PROGRAM" <<LIMITED
#!/bin/sh
ulimit -v 160000 && exec "$ZW_BINARY" "\$@"
LIMITED
chmod +x "$ZW_PROGRAM"
export ZW_PROGRAM

start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
load_first_listed_area KEEP.ARE

# The change: a new room west of the first one, made in the walk-through.
make_a_room_in_the_walk_through
send_text "quit"
send_keys Enter
wait_for_text "Walk-Through Mode" || fail "quit did not return to the main menu"

# The room form shows the sector's name from SECTORS.LST, read afresh when it is drawn.
rm "$E2E_DIR/SECTORS.LST"
truncate -s 200M "$E2E_DIR/SECTORS.LST"
send_keys Up Up Enter  # Edit Current Area
wait_for_text "Edit Rooms" || fail "the editing menu did not appear"
send_keys Down Down Down Enter
wait_for_text "Press 'C' to Create" || fail "the room list did not appear"
send_keys Enter

status=$(wait_for_exit)
[ "$status" = "exit=1" ] || fail "the program ended with $status"
wait_for_text "zonewright: unsaved changes written to KEEP.SAV" || fail "no message naming KEEP.SAV"
wait_for_text "Out of Memory" || fail "no out-of-memory message"
assert_terminal_restored
[ -s "$E2E_DIR/KEEP.SAV" ] || fail "no KEEP.SAV"
cmp -s "$E2E_DIR/KEEP.SAV" "$original" && fail "KEEP.SAV does not hold the change"
grep -q "^#" "$E2E_DIR/KEEP.SAV" && tail -c 5 "$E2E_DIR/KEEP.SAV" | grep -q '#\$' \
    || fail "KEEP.SAV is not a whole area file"
cmp -s "$E2E_DIR/KEEP.ARE" "$original" || fail "KEEP.ARE was changed"
e2e_tmux kill-server
