#!/usr/bin/env bash
# A terminal without an alternate screen (vt100) keeps what was drawn on it: leaving the
# program clears it, as the program's last screen is blank, instead of leaving the menu.
source "$(dirname "$0")/lib.sh"
e2e_setup
E2E_TERM=vt100 start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
send_keys Escape Enter
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
pane_contains "Create a New Area" && fail "the main menu stayed on the terminal"
pane_contains "Checking file" && fail "the start-up check stayed on the terminal"
assert_terminal_restored
