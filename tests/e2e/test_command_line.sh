#!/usr/bin/env bash
# The command line: questions answered and mistakes refused before the terminal is
# touched (nothing but the answer on standard output, one line on standard error), and
# a folder argument that the editor works in.
source "$(dirname "$0")/lib.sh"
e2e_setup

# Arguments | status | standard output (extended regular expression, "" for none) |
# the one line of standard error ("" for none). Standard input is not a terminal here, so
# a mistake must be reported before that is noticed; the last case is that check itself.
cases=(
    "--help|0|^Usage: zonewright \[FOLDER\]|"
    "-h|0|zonewright check|"
    "--version|0|^zonewright [0-9]+\.[0-9]+\.[0-9]+$|"
    "--bogus|2||^zonewright: unknown option '--bogus'"
    "-x $E2E_DIR|2||^zonewright: unknown option '-x'"
    "$E2E_DIR/missing|2||^zonewright: cannot enter the folder '$E2E_DIR/missing': No such file"
    "$E2E_DIR/KEEP.ARE|2||^zonewright: cannot enter the folder .*: Not a directory$"
    "$E2E_DIR $E2E_DIR|2||^zonewright: only one folder can be given"
    "$E2E_DIR|2||^zonewright: standard input and output must be a terminal$"
    "|2||^zonewright: standard input and output must be a terminal$"
)
for c in "${cases[@]}"; do
    IFS='|' read -r arguments want_status want_out want_err <<<"$c"
    # shellcheck disable=SC2086  # the arguments are split at blanks on purpose
    "$ZW_BINARY" $arguments </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"
    status=$?
    [ "$status" = "$want_status" ] || fail "'$arguments': status $status, expected $want_status"
    if [ -n "$want_out" ]; then
        grep -qE -- "$want_out" "$E2E_DIR/out" || fail "'$arguments': standard output is: $(cat "$E2E_DIR/out")"
    else
        [ ! -s "$E2E_DIR/out" ] || fail "'$arguments': wrote to standard output: $(od -c "$E2E_DIR/out" | head -3)"
    fi
    if [ -n "$want_err" ]; then
        [ "$(wc -l <"$E2E_DIR/err")" = 1 ] || fail "'$arguments': standard error is not one line: $(cat "$E2E_DIR/err")"
        grep -qE -- "$want_err" "$E2E_DIR/err" || fail "'$arguments': standard error is: $(cat "$E2E_DIR/err")"
    else
        [ ! -s "$E2E_DIR/err" ] || fail "'$arguments': wrote to standard error: $(cat "$E2E_DIR/err")"
    fi
done

# A folder argument: started elsewhere, the editor lists that folder's areas.
mkdir "$E2E_DIR/elsewhere" "$E2E_DIR/my areas"
mv "$E2E_DIR/KEEP.ARE" "$E2E_DIR/my areas/TOWER.ARE"
cp "$E2E_DIR"/*.LST "$E2E_DIR/my areas/"
send_text "cd '$E2E_DIR/elsewhere'"
send_keys Enter
start_program "$E2E_DIR/my areas"
wait_for_text --timeout 60 "Create a New Area" || fail "the main menu did not appear"
load_first_listed_area TOWER.ARE "$E2E_DIR/my areas"  # the backup beside the area
send_keys Escape Enter
status=$(wait_for_exit)
[ "$status" = "exit=0" ] || fail "the program ended with $status"
[ -z "$(ls -A "$E2E_DIR/elsewhere")" ] || fail "files were written to the folder it was started in"
assert_terminal_restored

# A terminal type without a description: no usable terminal (status 2), the message names
# TERM, and the shell's terminal is left as it was.
clear_pane
E2E_TERM=no-such-terminal start_program
status=$(wait_for_exit)
[ "$status" = "exit=2" ] || fail "an unknown TERM: the program ended with $status"
wait_for_text 'TERM="no-such-terminal" is not known here' || fail "an unknown TERM: no message naming TERM"
assert_terminal_restored
