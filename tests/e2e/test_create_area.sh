#!/usr/bin/env bash
# Creating an area in the real terminal, naming it in the header form, adding a mobile, an
# object and a room through their list screens, saving and leaving: the file is the one
# the in-memory run of the same steps saves.
source "$(dirname "$0")/lib.sh"
expected="$(cd "$(dirname "$0")/.." && pwd)/shell/fixtures/HALL.created.ARE"
e2e_setup
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"

send_keys Enter
wait_for_text "Area Number:" || fail "the creation form did not appear"
send_keys 1
send_text 12
send_keys Enter 2
send_text hall
send_keys Enter
wait_for_text "HALL.ARE" || fail "the file name was not taken"
send_keys Escape
wait_for_text "Create a New Area" || fail "the main menu did not come back"

send_keys Down Down Enter  # Edit Current Area
wait_for_text "Edit Area Header" || fail "the editing menu did not appear"
send_keys Enter
wait_for_text "Area Name:" || fail "the header form did not appear"
send_keys 1
send_text "The Old Keep"
send_keys Enter
wait_for_text "The Old Keep" || fail "the area name was not shown"
send_keys Escape

for caption in "Create a Mobile" "Create a Object" "Create a Room"; do
    wait_for_text "Edit Mobiles" || fail "the editing menu did not come back"
    send_keys Down Enter
    wait_for_text "Press 'C' to $caption" || fail "the list screen for '$caption' did not appear"
    send_keys C
    # Each form opens on the new record; Esc leaves it for the list.
    case "$caption" in
        "Create a Mobile") form_text="Look Description:" ;;
        "Create a Object") form_text="Extra Descriptions" ;;
        *) form_text="Room Title:" ;;
    esac
    wait_for_text "$form_text" || fail "the form of '$caption' did not open"
    send_keys Escape
    wait_for_text "#1200:" || fail "'$caption' made no record"
    send_keys Escape
done
wait_for_text "Edit Mobiles" || fail "the editing menu did not come back"
send_keys Escape
wait_for_text "Create a New Area" || fail "the main menu did not come back"

send_keys Down Enter  # Save Area, the line after Edit Current Area
wait_until test -s "$E2E_DIR/HALL.ARE" || fail "the area was not saved"
send_keys Escape
wait_for_text "Create a New Area" || fail "the main menu did not come back"
send_keys Enter  # Exit: saved, so no question
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
cmp -s "$E2E_DIR/HALL.ARE" "$expected" || fail "the saved area differs from $expected"
assert_terminal_restored

# The terminal goes away while a list screen is open, after a mobile was created there:
# the work is in the recovery file, and the area file is as it was saved.
start_program
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
load_first_listed_area HALL.ARE  # it comes before KEEP.ARE
send_keys Down Enter  # Edit Current Area
wait_for_text "Edit Mobiles" || fail "the editing menu did not appear"
send_keys Down Enter C
wait_for_text "Look Description:" || fail "the form of the new mobile did not open"
send_keys Escape
wait_for_text "#1201:" || fail "no mobile was created"
e2e_tmux kill-server
wait_until test -s "$E2E_DIR/HALL.SAV" || { echo "FAIL: no HALL.SAV after the terminal closed" >&2; exit 1; }
grep -q '^#1201$' "$E2E_DIR/HALL.SAV" || { echo "FAIL: HALL.SAV lacks the new mobile" >&2; exit 1; }
cmp -s "$E2E_DIR/HALL.ARE" "$expected" || { echo "FAIL: HALL.ARE was changed" >&2; exit 1; }
