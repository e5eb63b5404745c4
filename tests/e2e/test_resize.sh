#!/usr/bin/env bash
# A terminal made smaller than 80 x 25 shows a notice instead of the screen and ignores
# keys; made large enough again, it shows the whole screen as it was.
source "$(dirname "$0")/lib.sh"
e2e_setup
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
wait_for_colour 32 10 15 || fail "the highlight is not on the first line"

e2e_tmux resize-window -t "$E2E_SESSION" -x 70 -y 20
wait_for_text "Make the terminal at least 80 x 25" || fail "no notice on a small terminal"
pane_contains "Create a New Area" && fail "the screen is drawn on a terminal too small for it"
send_keys Down  # unseen, so it must not move the highlight

e2e_tmux resize-window -t "$E2E_SESSION" -x 100 -y 30
wait_for_text "Create a New Area" || fail "the screen did not come back"
pane_contains "Make the terminal at least" && fail "the notice stayed"
expect_char_at 30 8 "╔"
expect_char_at 50 18 "╝"
expect_text_at 32 16 "Exit"
expect_colour_at 32 10 15
expect_colour_at 32 11 7

send_keys Escape
wait_for_colour 32 16 15 || fail "Esc did not move the highlight to Exit"
send_keys Enter
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
assert_terminal_restored
