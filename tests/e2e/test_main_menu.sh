#!/usr/bin/env bash
# The main menu after the start-up check: its frame, its lines, the highlight bar moving
# with Down, Esc taking it to Exit, and Enter on Exit ending the program cleanly.
source "$(dirname "$0")/lib.sh"
e2e_setup
start_program

lines=("Create a New Area" "Load an Area" "Edit Current Area" "Save Area"
       "Walk-Through Mode" "Credits" "Exit")
bright_white=15
light_grey=7
cyan=6  # DOS colour 3 in the terminal's numbering

# The start-up check pauses two seconds for each missing list file.
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"

# The 80 x 25 screen is centred in the 100 x 30 pane.
pane_line=$(pane_row 10)
[ "${pane_line:39:1}" = "╔" ] || fail "the screen is not centred in the pane"
expect_char_at 30 8 "╔"
expect_char_at 50 8 "╗"
expect_char_at 30 18 "╚"
expect_char_at 50 18 "╝"
expect_char_at 40 8 "═"
expect_char_at 30 12 "║"
expect_colour_at 30 8 $cyan
for i in "${!lines[@]}"; do
    expect_text_at 32 $((10 + i)) "${lines[$i]}"
done

# The bar covers the inside of its row, margins included.
wait_for_colour 31 10 $bright_white || fail "the highlight is not on the first line"
expect_colour_at 49 10 $bright_white
expect_colour_at 32 11 $light_grey

send_keys Down
wait_for_colour 32 11 $bright_white || fail "Down did not move the highlight"
expect_colour_at 32 10 $light_grey

send_keys Escape
wait_for_colour 32 16 $bright_white || fail "Esc did not move the highlight to Exit"
expect_colour_at 32 11 $light_grey
expect_text_at 32 16 "Exit"

send_keys Enter
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
assert_terminal_restored
