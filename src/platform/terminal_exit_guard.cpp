#include "platform/terminal_exit_guard.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/unfinished_file.h"

namespace {

enum guard_state : int { idle, armed, done };

// Lock-free, so the handlers may use it.
std::atomic<int> state{idle};

// Every signal whose default action ends the process (with or without a core file).
const int fatal_signals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1,
    SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

bool is_real_time(int s) {
#ifdef SIGRTMIN
    return s >= SIGRTMIN && s <= SIGRTMAX;
#else
    (void)s;
    return false;
#endif
}

bool is_fatal(int s) {
    return is_real_time(s) || std::find(std::begin(fatal_signals), std::end(fatal_signals), s) !=
                                  std::end(fatal_signals);
}

// Every signal the guard changes: the fatal ones and SIGXFSZ.
template <typename Visit>
void for_each_guarded_signal(Visit visit) {
    for (int s = 1; s < NSIG; ++s)
        if (s == SIGXFSZ || is_fatal(s)) visit(s);
}

sigset_t guarded_set() {
    sigset_t set;
    sigemptyset(&set);
    for_each_guarded_signal([&](int s) { sigaddset(&set, s); });
    return set;
}

struct sigaction previous_actions[NSIG];

// The length is set only once the bytes are in place, so a handler never writes half.
char reset_bytes[512];
volatile sig_atomic_t reset_length = 0;
termios saved_modes;

void write_all(const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t written = write(STDOUT_FILENO, bytes, length);
        if (written <= 0) return;
        bytes += written;
        length -= written;
    }
}

void on_fatal_signal(int signal_number) {
    exit_guard_leave_from_signal();
    // SA_RESETHAND has put the default action back: the signal, raised again, is
    // delivered when this handler returns and ends the process as it would have.
    raise(signal_number);
}

}  // namespace

void exit_guard_install(const termios& original_modes) {
    reset_length = 0;
    saved_modes = original_modes;
    state = armed;
    struct sigaction action {};
    action.sa_handler = on_fatal_signal;
    action.sa_flags = SA_RESETHAND;
    // Another guarded signal must not interrupt the restore half-way.
    action.sa_mask = guarded_set();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for_each_guarded_signal([&](int s) {
        sigaction(s, nullptr, &previous_actions[s]);
        // A signal ignored by whoever started us (nohup, a background job) stays ignored.
        if (s == SIGXFSZ)
            sigaction(s, &ignore, nullptr);
        else if (previous_actions[s].sa_handler != SIG_IGN)
            sigaction(s, &action, nullptr);
    });
}

void exit_guard_set_reset_sequences(const std::string& reset_sequences) {
    reset_length = 0;
    size_t length = std::min(reset_sequences.size(), sizeof reset_bytes);
    std::memcpy(reset_bytes, reset_sequences.data(), length);
    reset_length = (sig_atomic_t)length;
}

void exit_guard_leave_from_signal() {
    remove_unfinished_files();
    int expected = armed;
    if (state.compare_exchange_strong(expected, done)) {
        write_all(reset_bytes, (size_t)reset_length);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_modes);
    }
}

void exit_guard_release(void (*restore)()) {
    sigset_t guarded = guarded_set(), before;
    sigprocmask(SIG_BLOCK, &guarded, &before);
    int expected = armed;
    if (state.compare_exchange_strong(expected, done)) {
        restore();
        for_each_guarded_signal([](int s) { sigaction(s, &previous_actions[s], nullptr); });
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
}
