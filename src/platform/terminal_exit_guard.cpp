#include "platform/terminal_exit_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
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

// The stop signals whose handling the program may take over.
constexpr int stop_signals[] = {SIGHUP, SIGTERM, SIGINT};
volatile sig_atomic_t stop_request = 0;
int stop_wake[2] = {-1, -1};

void on_stop_signal(int signal_number) {
    int saved_errno = errno;
    if (stop_request == 0) stop_request = signal_number;
    char byte = 0;
    if (write(stop_wake[1], &byte, 1) < 0) {
        // A full pipe already wakes the reader.
    }
    errno = saved_errno;
}

void close_stop_wake() {
    for (int& fd : stop_wake) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

void on_fatal_signal(int signal_number) {
    remove_unfinished_files();
    int expected = armed;
    if (state.compare_exchange_strong(expected, done)) {
        write_all(reset_bytes, (size_t)reset_length);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_modes);
    }
    // SA_RESETHAND has put the default action back: the signal, raised again, is
    // delivered when this handler returns and ends the process as it would have.
    raise(signal_number);
}

}  // namespace

void exit_guard_install(const termios& original_modes) {
    reset_length = 0;
    stop_request = 0;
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

int exit_guard_defer_stop_signals() {
    if (stop_wake[0] < 0) {
        if (pipe(stop_wake) != 0) return -1;
        for (int fd : stop_wake) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    // No SA_RESETHAND: a second stop signal must not cut the recovery short.
    action.sa_mask = guarded_set();
    for (int s : stop_signals)
        if (previous_actions[s].sa_handler != SIG_IGN) sigaction(s, &action, nullptr);
    return stop_wake[0];
}

int exit_guard_stop_request() { return stop_request; }

void exit_guard_end_by_signal(int signal_number) {
    remove_unfinished_files();
    signal(signal_number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal_number);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal_number);
    _exit(128 + signal_number);  // a signal whose default action does not end the process
}

void exit_guard_release(void (*restore)()) {
    sigset_t guarded = guarded_set(), before;
    sigprocmask(SIG_BLOCK, &guarded, &before);
    int expected = armed;
    if (state.compare_exchange_strong(expected, done)) {
        restore();
        for_each_guarded_signal([](int s) { sigaction(s, &previous_actions[s], nullptr); });
        close_stop_wake();
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
}
