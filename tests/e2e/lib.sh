# Helpers for the end-to-end scenarios: each scenario script sources this file, calls
# e2e_setup, drives the real program in a private tmux server and checks the pane.
# Needs ZW_BINARY (the program), ZW_DATA_DIR (list files and sample areas) and ZW_BUILD_DIR
# (the build, for installing it), which run_scenario.sh exports. Works without a terminal and
# without standard input.

set -u
unset TMUX  # a private server of our own, even when run from inside tmux
export LC_ALL=C.UTF-8  # so that ${line:i:1} counts characters, not bytes

E2E_SESSION=zw
E2E_DEFAULT_TIMEOUT=${E2E_TIMEOUT:-15}

# The private tmux server of this scenario.
e2e_tmux() {
    tmux -L "$E2E_SOCKET" "$@"
}

e2e_cleanup() {
    e2e_tmux kill-server 2>/dev/null
    [ -n "${E2E_DIR:-}" ] || return
    # A program that loses its terminal writes its recovery file on the way out: let it
    # finish (a few seconds at most) before its folder goes.
    local pid waited=0
    pid=$(cat "$E2E_DIR/pid" 2>/dev/null)
    while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 50 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    rm -rf "$E2E_DIR"
}

# Prints the message and the pane, then ends the scenario as failed.
fail() {
    echo "FAIL: $*" >&2
    echo "---- pane ----" >&2
    e2e_tmux capture-pane -p -t "$E2E_SESSION" >&2 2>/dev/null
    echo "--------------" >&2
    exit 1
}

# A fresh work folder with a copy of the data, and a 100 x 30 pane running a plain shell.
e2e_setup() {
    [ -x "${ZW_BINARY:-}" ] || { echo "FAIL: program not found: ${ZW_BINARY:-unset}" >&2; exit 1; }
    [ -d "${ZW_DATA_DIR:-}" ] || { echo "FAIL: data folder not found: ${ZW_DATA_DIR:-unset}" >&2; exit 1; }
    command -v tmux >/dev/null || { echo "FAIL: tmux is not installed" >&2; exit 1; }
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zw-e2e.XXXXXX")
    E2E_SOCKET="zw-e2e-$$-${RANDOM}"
    trap e2e_cleanup EXIT
    cp -R "$ZW_DATA_DIR"/. "$E2E_DIR"/
    # -f /dev/null: no user configuration; the shell reads no start-up file either.
    e2e_tmux -f /dev/null new-session -d -s "$E2E_SESSION" -x 100 -y 30 -c "$E2E_DIR" \
        "env -u ENV PS1='zw\$ ' sh" \
        || fail "tmux could not start"
    e2e_tmux set-option -g default-size 100x30 >/dev/null
    e2e_tmux set-option -g window-size manual >/dev/null 2>&1
    wait_for_text 'zw$' || fail "the shell in the pane did not start"
}

# Starts the program (ZW_PROGRAM when set, else ZW_BINARY) in the pane's shell, with the
# arguments given; its exit status lands in the file "status", its process id in "pid".
start_program() {
    rm -f "$E2E_DIR/status" "$E2E_DIR/pid"
    local program_and_arguments
    program_and_arguments=$(printf '%q ' "${ZW_PROGRAM:-$ZW_BINARY}" "$@")
    # E2E_TERM picks the terminal type the program sees (tmux's own default otherwise).
    # The inner shell writes its process id and becomes the program.
    cat >"$E2E_DIR/run.sh" <<RUN
${E2E_TERM:+export TERM=$E2E_TERM}
sh -c 'echo \$\$ > "$E2E_DIR/pid"; exec "\$@"' sh $program_and_arguments
echo "exit=\$?" > "$E2E_DIR/status"
RUN
    e2e_tmux send-keys -t "$E2E_SESSION" "sh '$E2E_DIR/run.sh'" Enter
}

# Keys by tmux name: Down, Up, Escape, Enter, PageDown, Home, BSpace, or characters.
send_keys() {
    e2e_tmux send-keys -t "$E2E_SESSION" "$@"
}

# Text typed as it is, character by character.
send_text() {
    e2e_tmux send-keys -t "$E2E_SESSION" -l "$1"
}

pane_text() {
    e2e_tmux capture-pane -p -t "$E2E_SESSION"
}

# Line ROW of the pane (1-based), without colours.
pane_row() {
    pane_text | sed -n "${1}p"
}

# The program centres its 80 x 25 screen in a larger pane: prints the columns and rows
# the screen is moved by.
screen_offset() {
    local width height
    width=$(pane_format '#{pane_width}')
    height=$(pane_format '#{pane_height}')
    echo $((width > 80 ? (width - 80) / 2 : 0)) $((height > 25 ? (height - 25) / 2 : 0))
}

# Row ROW (1-25) of the program's screen, without colours.
screen_row() {
    local dx dy line
    read -r dx dy < <(screen_offset)
    line=$(pane_row $(($1 + dy)))
    printf '%s' "${line:$dx}"
}

# The character at COLUMN, ROW (1-based) of the program's screen.
char_at() {
    local line
    line=$(screen_row "$2")
    printf '%s' "${line:$(($1 - 1)):1}"
}

# The foreground colour at COLUMN, ROW of the program's screen as a number 0-15 (bold
# counts as bright), or "default" when the program set none.
colour_at() {
    local dx dy
    read -r dx dy < <(screen_offset)
    local column=$(($1 + dx)) row=$(($2 + dy)) line i=0 seen=0 fg=default bold=0 ch params p
    line=$(e2e_tmux capture-pane -p -e -t "$E2E_SESSION" | sed -n "${row}p")
    local esc=$'\e'
    while [ $i -lt ${#line} ]; do
        ch=${line:$i:1}
        if [ "$ch" = "$esc" ] && [ "${line:$((i + 1)):1}" = "[" ]; then
            params=${line:$((i + 2))}
            params=${params%%m*}
            i=$((i + 3 + ${#params}))
            local IFS=';'
            set -- $params
            unset IFS
            [ $# -eq 0 ] && set -- 0
            while [ $# -gt 0 ]; do
                p=$1
                shift
                case $p in
                    ''|0) fg=default; bold=0 ;;
                    1) bold=1 ;;
                    22) bold=0 ;;
                    3[0-7]) fg=$((p - 30)) ;;
                    9[0-7]) fg=$((p - 90 + 8)) ;;
                    39) fg=default ;;
                    38) if [ "${1:-}" = 5 ]; then fg=$2; shift 2; fi ;;
                esac
            done
            continue
        fi
        seen=$((seen + 1))
        if [ $seen -eq "$column" ]; then
            if [ "$fg" != default ] && [ "$bold" = 1 ] && [ "$fg" -lt 8 ]; then fg=$((fg + 8)); fi
            echo "$fg"
            return 0
        fi
        i=$((i + 1))
    done
    echo default  # past the end of what the pane holds on that line
}

# Runs the command until it succeeds or TIMEOUT seconds (default 15) have passed.
wait_until() {
    local timeout=$E2E_DEFAULT_TIMEOUT
    if [ "$1" = "--timeout" ]; then timeout=$2; shift 2; fi
    local tries=$((timeout * 10))
    while [ $tries -gt 0 ]; do
        "$@" && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

pane_contains() {
    pane_text | grep -qF -- "$1"
}

# Waits until the text appears anywhere in the pane.
wait_for_text() {
    local timeout=$E2E_DEFAULT_TIMEOUT
    if [ "$1" = "--timeout" ]; then timeout=$2; shift 2; fi
    wait_until --timeout "$timeout" pane_contains "$1"
}

colour_is() {
    [ "$(colour_at "$1" "$2")" = "$3" ]
}

# Waits until the cell at COLUMN, ROW has the foreground colour.
wait_for_colour() {
    wait_until colour_is "$1" "$2" "$3"
}

status_written() {
    [ -s "$E2E_DIR/status" ]
}

# Waits for the program to end and prints "exit=N".
wait_for_exit() {
    wait_until status_written || fail "the program did not end"
    cat "$E2E_DIR/status"
}

# From the main menu: "Load an Area", then Enter on the first file of the list, which must
# be NAME (in FOLDER, the working folder by default). Waits for the backup the load writes
# beside it; an earlier run's backup is removed first, so that it cannot pass for this one.
load_first_listed_area() {
    local name=$1 folder=${2:-$E2E_DIR}
    local backup="$folder/${name%.*}.QBK"
    send_keys Down Enter
    wait_for_text "Choose Area File to Load" || fail "the file list did not appear"
    wait_for_text "$name" || fail "$name is not in the file list"
    rm -f "$backup"
    send_keys Enter
    wait_until test -s "$backup" || fail "$name was not loaded: no backup $backup"
}

# From the main menu: an unsaved change, a room made west of the first one in the
# walk-through, which stays open at its prompt.
make_a_room_in_the_walk_through() {
    send_keys Down Down Down Enter  # Walk-Through Mode
    wait_for_text "<1000hp 1000ma 1000mv >" || fail "no walk-through prompt"
    send_text "rcreate west"
    send_keys Enter
    wait_for_text "Ok." || fail "rcreate did not answer"
}

pane_format() {
    e2e_tmux display-message -p -t "$E2E_SESSION" "$1"
}

# After the program has ended: the alternate screen is left, the cursor is visible, and
# the shell answers a command typed into it.
assert_terminal_restored() {
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "the alternate screen is still on"
    [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "the cursor is still hidden"
    send_text 'echo "shell-$((6 * 7))-ok"'
    send_keys Enter
    wait_for_text 'shell-42-ok' || fail "the shell does not answer after the program ended"
}

# Clears the pane from the shell in it, so that what a run leaves there can be told from
# what an earlier one left.
clear_pane() {
    send_text "printf '\\033[H\\033[2J'; echo cleared-\$((40 + 2))"
    send_keys Enter
    wait_for_text "cleared-42" || fail "the pane was not cleared"
}

# Fails unless the screen's line ROW, from COLUMN on, starts with the text.
expect_text_at() {
    local column=$1 row=$2 text=$3 line
    line=$(screen_row "$row")
    [ "${line:$((column - 1)):${#text}}" = "$text" ] \
        || fail "expected \"$text\" at column $column row $row, found \"${line:$((column - 1)):${#text}}\""
}

expect_char_at() {
    local got
    got=$(char_at "$1" "$2")
    [ "$got" = "$3" ] || fail "expected '$3' at column $1 row $2, found '$got'"
}

expect_colour_at() {
    local got
    got=$(colour_at "$1" "$2")
    [ "$got" = "$3" ] || fail "expected colour $3 at column $1 row $2, found $got"
}
