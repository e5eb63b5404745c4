#!/usr/bin/env bash
# A short walk through the sample area in the real terminal: the first room, a door on
# the way north, quit back to the main menu, and the save question on leaving.
source "$(dirname "$0")/lib.sh"
e2e_setup
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"

load_first_listed_area KEEP.ARE
send_keys Down Down Down Enter  # Walk-Through Mode
wait_for_text " [1200] Before the Keep Gate" || fail "the first room is not shown"
wait_for_text "<1000hp 1000ma 1000mv >" || fail "no prompt"

send_text "north"
send_keys Enter
wait_for_text "* It had been reset to Closed." || fail "the door report is missing"
wait_for_text " [1201] The Courtyard" || fail "the walk did not reach the courtyard"
send_text "look cobbles"
send_keys Enter
wait_for_text "The cobbles are worn smooth" || fail "the extra description is missing"

send_text "quit"
send_keys Enter
wait_for_text "Walk-Through Mode" || fail "quit did not return to the main menu"
send_keys Escape Enter
wait_for_text "Save Current Area First(Y/N)?" || fail "leaving after a walk does not ask to save"
send_keys n
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
cmp -s "$E2E_DIR/KEEP.ARE" "$ZW_DATA_DIR/KEEP.ARE" || fail "answering N changed the area file"
assert_terminal_restored
