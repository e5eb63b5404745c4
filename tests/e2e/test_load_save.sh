#!/usr/bin/env bash
# Loading the sample area through the real terminal, saving it and leaving: the saved
# file and the backup are the shipped file byte for byte, as it is in the editor's format.
source "$(dirname "$0")/lib.sh"
e2e_setup
expected="$ZW_DATA_DIR/KEEP.ARE"
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"

load_first_listed_area KEEP.ARE

send_keys Down Down Enter  # Save Area
send_keys Escape Enter     # Exit: saved, so no question
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
cmp -s "$E2E_DIR/KEEP.ARE" "$expected" || fail "the saved area differs from $expected"
cmp -s "$E2E_DIR/KEEP.QBK" "$expected" || fail "the backup differs from $expected"
assert_terminal_restored
