#!/usr/bin/env bash
# A malformed area file ends the program with status 1, the terminal restored and the
# message with its line number left in the shell.
source "$(dirname "$0")/lib.sh"
e2e_setup
rm -f "$E2E_DIR"/*.ARE
printf '\n#AREA { 1 50} Wren     Bad~  F 0\n\n#NOPE\n' > "$E2E_DIR/BAD.ARE"
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"

send_keys Down Enter
wait_for_text "BAD.ARE" || fail "the malformed area is not in the file list"
send_keys Enter
status=$(wait_for_exit)
[ "$status" = "exit=1" ] || fail "the program ended with $status"
wait_for_text "Unknown Block Type" || fail "the message is not in the shell"
wait_for_text "Line #4" || fail "the line number is not in the shell"
assert_terminal_restored
