#!/usr/bin/env bash
# The find in the real terminal: Ctrl-F on the main menu finds a vnum of the sample area,
# Enter opens the form of a result and the results come back after it; "/" on a record
# list finds a text, and a text found nowhere says so.
source "$(dirname "$0")/lib.sh"
e2e_setup
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"

load_first_listed_area KEEP.ARE
send_keys C-f
wait_for_text "Find:" || fail "Ctrl-F did not ask what to find"
send_text "1200"
send_keys Enter
wait_for_text "#1200 Mobile: the gate guard" || fail "the vnum's mobile is not listed"
wait_for_text "#1200 Object: a torch" || fail "the vnum's object is not listed"
send_keys Enter
wait_for_text "Vnum:" || fail "Enter did not open the mobile's form"
send_keys Escape
wait_for_text "#1200 Object: a torch" || fail "the results did not come back after the form"
send_keys Escape
wait_for_text "Load an Area" || fail "Esc did not go back to the main menu"

send_keys Down Enter  # Edit Current Area
wait_for_text "Edit Area Header" || fail "the editing menu did not appear"
send_keys Down Down Enter
wait_for_text "Press 'C' to Create a Object" || fail "the object list did not appear"
send_keys /
wait_for_text "Find:" || fail "\"/\" on a list did not ask what to find"
send_text "SMOKING"
send_keys Enter
wait_for_text "#1200 Object: a torch - long description matches" ||
    fail "the text is not found ignoring case"
send_keys Escape
wait_for_text "Press 'C' to Create a Object" || fail "Esc did not go back to the list"
send_keys /
wait_for_text "Find:" || fail "\"/\" did not ask again"
send_text "no such thing"
send_keys Enter
wait_for_text "Nothing Found." || fail "a text found nowhere is not reported"
send_keys Enter Escape
wait_for_text "Edit Area Header" || fail "the editing menu did not come back"
send_keys Escape
wait_for_text "Load an Area" || fail "the main menu did not come back"
send_keys Escape Enter
wait_for_text "Save Current Area First(Y/N)?" || fail "leaving after editing does not ask to save"
send_keys n
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
cmp -s "$E2E_DIR/KEEP.ARE" "$ZW_DATA_DIR/KEEP.ARE" || fail "finding changed the area file"
assert_terminal_restored
