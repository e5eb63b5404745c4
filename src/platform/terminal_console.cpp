#include "platform/terminal_console.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_exit_guard.h"
#include "platform/terminal_type.h"

namespace {

// How long a lone Esc waits for the rest of a key sequence.
constexpr int default_esc_wait_ms = 30;

struct terminal_state {
    SCREEN* screen = nullptr;
    colour_depth depth = colour_depth::none;
    key_decoder keys;
    int esc_wait_ms = default_esc_wait_ms;
    // The screen as last presented, and whether the terminal shows exactly that.
    screen_cell shown[screen_width * screen_height];
    bool terminal_matches_shown = false;
    int cursor_column = 1, cursor_row = 1;
    bool cursor_visible = true;
    int terminal_cursor = -1;  // what curs_set last set, -1 before the first
    // SIGWINCH writes a byte here so that a wait for keys wakes up to redraw.
    int resize_pipe[2] = {-1, -1};
    struct sigaction previous_winch {};
    bool ended = false;  // the terminal has been given back; nothing more is drawn
    // Where the 80 x 25 screen starts on a larger terminal, which shows it centred.
    int origin_column = 0, origin_row = 0;
    // Without an alternate screen, the last screen would stay in the shell; it is
    // cleared instead, as the program's own last screen is blank.
    std::string clear_on_leaving;
    // Set by terminal_set_stop_handler; the stop signals then wake the key read.
    void (*stop_handler)(int signal_number) = nullptr;
    // Set by terminal_set_quit_handler: Q on the size notice ends the run with its status.
    int (*quit_handler)() = nullptr;
    int stop_wake_fd = -1;
};

terminal_state* active = nullptr;

void on_resize_signal(int) {
    int saved_errno = errno;
    char byte = 0;
    if (write(active->resize_pipe[1], &byte, 1) < 0) {
        // A full pipe already holds a redraw request.
    }
    errno = saved_errno;
}

int esc_wait_from_environment() {
    const char* text = std::getenv("ZONEWRIGHT_ESC_MS");
    if (!text || !*text) return default_esc_wait_ms;
    char* end = nullptr;
    long ms = std::strtol(text, &end, 10);
    if (*end != '\0' || ms < 0 || ms > 5000) return default_esc_wait_ms;
    return (int)ms;
}

// The glyphs need a UTF-8 character set; a session that chose no locale at all gets
// one, a locale the user chose is kept. Numbers are always formatted the C way.
void choose_locale() {
    std::setlocale(LC_ALL, "");
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    bool unset = !ctype || std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0;
    if (unset && std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
    std::setlocale(LC_NUMERIC, "C");
}

// A terminfo string without its padding marks ("$<5>"), which only tputs understands.
std::string terminfo_string(const char* capability) {
    char* value = tigetstr(capability);
    if (!value || value == (char*)-1) return {};
    std::string result;
    for (const char* p = value; *p; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* close = std::strchr(p, '>');
            if (close) {
                p = close;
                continue;
            }
        }
        result.push_back(*p);
    }
    return result;
}

// Colour pair numbers: foreground + background x the number of colours. Pair 0 cannot
// be defined, so it is made black on black through the default colours; terminals with
// 8 colours often have exactly 64 pairs.
int colour_count(colour_depth depth) { return depth == colour_depth::sixteen ? 16 : 8; }

colour_depth set_up_colours() {
    if (!has_colors() || start_color() == ERR) return colour_depth::none;
    colour_depth depth;
    if (COLORS >= 16 && COLOR_PAIRS >= 16 * 16)
        depth = colour_depth::sixteen;
    else if (COLORS >= 8 && COLOR_PAIRS >= 8 * 8)
        depth = colour_depth::eight;
    else
        return colour_depth::none;
    assume_default_colors(COLOR_BLACK, COLOR_BLACK);
    int count = colour_count(depth);
    for (int bg = 0; bg < count; ++bg)
        for (int fg = 0; fg < count; ++fg)
            if (fg + bg > 0) init_pair((short)(fg + bg * count), (short)fg, (short)bg);
    return depth;
}

short colour_pair(const terminal_style& style) {
    if (active->depth == colour_depth::none) return 0;
    return (short)(style.foreground + style.background * colour_count(active->depth));
}

bool terminal_too_small() { return LINES < screen_height || COLS < screen_width; }

void draw_cell(int index, const screen_cell& cell) {
    terminal_style style = terminal_style_of(cell.attr, active->depth);
    wchar_t glyph[2] = {style.blank ? L' ' : (wchar_t)cp437_glyph(cell.ch), L'\0'};
    cchar_t shown;
    setcchar(&shown, glyph, style.bold ? A_BOLD : A_NORMAL, colour_pair(style), nullptr);
    // On a terminal of exactly 80 x 25 the last cell is the terminal's bottom-right
    // corner: ncurses draws it without scrolling but reports ERR, which is no failure.
    mvadd_wch(active->origin_row + index / screen_width,
              active->origin_column + index % screen_width, &shown);
}

void draw_size_notice() {
    erase();
    // Light grey on black, also where the default colours are black on black.
    attrset(COLOR_PAIR(colour_pair(terminal_style_of(7, active->depth))));
    char notice[160];
    std::snprintf(notice, sizeof notice,
                  "This terminal is %d x %d. Make the terminal at least %d x %d, "
                  "or press Q to quit.",
                  COLS, LINES, screen_width, screen_height);
    // Broken into lines at blanks where it can be.
    int width = COLS > 0 ? COLS : 1;
    const char* rest = notice;
    for (int row = 0; *rest && row < LINES; ++row) {
        int take = (int)std::strlen(rest);
        if (take > width) {
            take = width;
            while (take > 0 && rest[take] != ' ') --take;
            if (take == 0) take = width;
        }
        mvaddnstr(row, 0, rest, take);
        rest += take;
        while (*rest == ' ') ++rest;
    }
    attrset(A_NORMAL);
    curs_set(0);
    active->terminal_cursor = 0;
    refresh();
}

void centre_on_terminal() {
    active->origin_column = COLS > screen_width ? (COLS - screen_width) / 2 : 0;
    active->origin_row = LINES > screen_height ? (LINES - screen_height) / 2 : 0;
}

// Sends the cells that differ from what the terminal shows, then the cursor, in one flush.
void draw_screen() {
    if (terminal_too_small()) {
        active->terminal_matches_shown = false;
        draw_size_notice();
        return;
    }
    if (!active->terminal_matches_shown) {
        for (int i = 0; i < screen_width * screen_height; ++i) draw_cell(i, active->shown[i]);
        active->terminal_matches_shown = true;
    }
    int wanted_cursor = active->cursor_visible ? 1 : 0;
    if (wanted_cursor != active->terminal_cursor) {
        curs_set(wanted_cursor);
        active->terminal_cursor = wanted_cursor;
    }
    move(active->origin_row + active->cursor_row - 1,
         active->origin_column + active->cursor_column - 1);
    refresh();
}

// Empties the pipe the SIGWINCH handler writes to; true when it held a request.
bool take_resize_request() {
    char drained[64];
    bool requested = false;
    while (read(active->resize_pipe[0], drained, sizeof drained) > 0) requested = true;
    return requested;
}

// Takes the new size after SIGWINCH and draws everything again.
void redraw_for_new_size() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    centre_on_terminal();
    clearok(curscr, TRUE);
    erase();
    active->terminal_matches_shown = false;
    draw_screen();
}

// Ends the run for a stop signal in the program's own flow: the handler first (it may
// write a recovery file and restore the terminal to say so), then the signal's own end.
[[noreturn]] void stop_run(int signal_number) {
    if (active->stop_handler) active->stop_handler(signal_number);
    terminal_restore();
    exit_guard_end_by_signal(signal_number);
}

// Q (or Ctrl-C) on the size notice: the builder cannot see the screen to leave it.
[[noreturn]] void quit_run() {
    const int status = active->quit_handler ? active->quit_handler() : 0;
    terminal_restore();
    std::exit(status);
}

bool asks_to_quit(const unsigned char* bytes, ssize_t count) {
    constexpr unsigned char ctrl_c = 3;
    for (ssize_t i = 0; i < count; ++i)
        if (bytes[i] == 'q' || bytes[i] == 'Q' || bytes[i] == ctrl_c) return true;
    return false;
}

void act_on_stop_request() {
    if (int signal_number = exit_guard_stop_request()) stop_run(signal_number);
}

void orderly_restore() {
    // endwin leaves the alternate screen, shows the cursor, resets the colours and
    // puts the tty modes back.
    endwin();
    if (!active->clear_on_leaving.empty()) {
        std::fputs(active->clear_on_leaving.c_str(), stdout);
        std::fflush(stdout);
    }
    delscreen(active->screen);
    sigaction(SIGWINCH, &active->previous_winch, nullptr);
    close(active->resize_pipe[0]);
    close(active->resize_pipe[1]);
}

// Undoes what the constructor did before ncurses refused the terminal, so that nothing is
// left installed or allocated and usable() says no.
void give_up_terminal() {
    exit_guard_release([] {
        sigaction(SIGWINCH, &active->previous_winch, nullptr);
        close(active->resize_pipe[0]);
        close(active->resize_pipe[1]);
    });
    delete active;
    active = nullptr;
}

}  // namespace

terminal_console::terminal_console() {
    active = new terminal_state;
    choose_locale();
    termios original_modes{};
    tcgetattr(STDIN_FILENO, &original_modes);

    if (pipe(active->resize_pipe) == 0) {
        for (int fd : active->resize_pipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    // Installed before ncurses starts, so that ncurses leaves these signals to us.
    exit_guard_install(original_modes);
    struct sigaction winch {};
    winch.sa_handler = on_resize_signal;
    sigemptyset(&winch.sa_mask);
    winch.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &winch, &active->previous_winch);

    // The type is looked up alone first: a newterm that fails keeps memory it never frees.
    if (terminal_type_is_known()) active->screen = newterm(nullptr, stdout, stdin);
    if (!active->screen) {
        const char* type = std::getenv("TERM");
        std::fprintf(stderr,
                     "zonewright: the terminal type TERM=\"%s\" is not known here, so the "
                     "screen cannot be drawn; set TERM to a known type (such as xterm).\n",
                     type ? type : "");
        give_up_terminal();
        return;
    }
    // Keys are read as bytes by key_decoder, not by ncurses; Enter must come as 13.
    // Raw: Ctrl-C, Ctrl-Z and Ctrl-S are keys like the others, so a stray one neither
    // ends the run with the area unsaved nor freezes the screen.
    raw();
    noecho();
    nonl();
    keypad(stdscr, FALSE);
    meta(stdscr, TRUE);
    // ncurses would otherwise hold back output while keys wait to be read.
    typeahead(-1);
    active->depth = set_up_colours();
    active->esc_wait_ms = esc_wait_from_environment();

    // What a signal handler writes to undo it all: normal colours, a visible cursor,
    // then back from the alternate screen.
    std::string leave_alternate = terminfo_string("rmcup");
    if (leave_alternate.empty()) active->clear_on_leaving = terminfo_string("clear");
    exit_guard_set_reset_sequences(terminfo_string("sgr0") + terminfo_string("cnorm") +
                                   leave_alternate + active->clear_on_leaving);
    centre_on_terminal();
    console_attach(this);
}

bool terminal_console::usable() const { return active != nullptr; }

terminal_console::~terminal_console() {
    if (console_backend_in_use() == this) console_attach(nullptr);
    terminal_restore();
    delete active;
    active = nullptr;
}

void terminal_restore() {
    if (!active || active->ended) return;
    exit_guard_release(orderly_restore);
    active->ended = true;
}

void terminal_console::present(const screen_cell* cells, int cursor_column, int cursor_row,
                               bool cursor_visible) {
    if (active->ended) return;
    for (int i = 0; i < screen_width * screen_height; ++i) {
        if (cells[i].ch != active->shown[i].ch || cells[i].attr != active->shown[i].attr) {
            active->shown[i] = cells[i];
            if (active->terminal_matches_shown && !terminal_too_small()) draw_cell(i, cells[i]);
        }
    }
    active->cursor_column = cursor_column;
    active->cursor_row = cursor_row;
    active->cursor_visible = cursor_visible;
    draw_screen();
}

void terminal_set_quit_handler(int (*handler)()) {
    if (active && !active->ended) active->quit_handler = handler;
}

void terminal_set_stop_handler(void (*handler)(int signal_number)) {
    if (!active || active->ended) return;
    active->stop_handler = handler;
    active->stop_wake_fd = exit_guard_defer_stop_signals();
}

int terminal_console::read_key() {
    while (!active->ended) {
        act_on_stop_request();
        int key;
        if (active->keys.take_key(&key)) return key;
        // A negative descriptor (no stop handler) is skipped by poll.
        pollfd waits[3] = {{STDIN_FILENO, POLLIN, 0},
                           {active->resize_pipe[0], POLLIN, 0},
                           {active->stop_wake_fd, POLLIN, 0}};
        int ready = poll(waits, 3, active->keys.waiting() ? active->esc_wait_ms : -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (ready == 0) {
            active->keys.expire();
            continue;
        }
        if (waits[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            unsigned char bytes[64];
            ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
            if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (count <= 0) break;
            // A new size that came before the keys were read is taken first, so that keys
            // typed right after the terminal grew are judged against the size they met.
            if (take_resize_request()) redraw_for_new_size();
            // Keys pressed while the screen cannot be seen would act blind; only the notice's
            // Q is taken.
            if (!terminal_too_small())
                for (ssize_t i = 0; i < count; ++i) active->keys.feed(bytes[i]);
            else if (asks_to_quit(bytes, count))
                quit_run();
        } else if ((waits[1].revents & POLLIN) && take_resize_request()) {
            redraw_for_new_size();
        }
    }
    // The terminal is gone: there is no one left to ask, so end the run, as for the hang-up
    // that usually comes with it when the program takes care of that.
    if (active->stop_handler && !active->ended) stop_run(SIGHUP);
    terminal_restore();
    std::exit(1);
}

bool terminal_console::key_within(int milliseconds) {
    if (active->ended || active->keys.has_key() || active->keys.waiting()) return true;
    pollfd waits[3] = {{STDIN_FILENO, POLLIN, 0},
                       {active->resize_pipe[0], POLLIN, 0},
                       {active->stop_wake_fd, POLLIN, 0}};
    int ready;
    do ready = poll(waits, 3, milliseconds);
    while (ready < 0 && errno == EINTR);
    // Anything that wakes the read (a key, a new size, a stop request) is left to read_key.
    return ready != 0;
}

void terminal_console::pause(int seconds) {
    timespec left{seconds, 0};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        act_on_stop_request();
        if (take_resize_request()) redraw_for_new_size();
    }
}
