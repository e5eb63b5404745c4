#include "platform/terminal_exit_guard.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

enum guard_state : int { idle, armed, done };

// Lock-free, so the handlers may use it.
std::atomic<int> state{idle};

constexpr int guarded_signals[] = {SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
constexpr int guarded_count = sizeof guarded_signals / sizeof guarded_signals[0];
struct sigaction previous_actions[guarded_count];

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
    saved_modes = original_modes;
    state = armed;
    struct sigaction action {};
    action.sa_handler = on_fatal_signal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    // Another guarded signal must not interrupt the restore half-way.
    for (int s : guarded_signals) sigaddset(&action.sa_mask, s);
    for (int i = 0; i < guarded_count; ++i) {
        sigaction(guarded_signals[i], nullptr, &previous_actions[i]);
        // A signal ignored by whoever started us (nohup, a background job) stays ignored.
        if (previous_actions[i].sa_handler != SIG_IGN)
            sigaction(guarded_signals[i], &action, nullptr);
    }
}

void exit_guard_set_reset_sequences(const std::string& reset_sequences) {
    reset_length = 0;
    size_t length = std::min(reset_sequences.size(), sizeof reset_bytes);
    std::memcpy(reset_bytes, reset_sequences.data(), length);
    reset_length = (sig_atomic_t)length;
}

void exit_guard_release(void (*restore)()) {
    sigset_t guarded, before;
    sigemptyset(&guarded);
    for (int s : guarded_signals) sigaddset(&guarded, s);
    sigprocmask(SIG_BLOCK, &guarded, &before);
    int expected = armed;
    if (state.compare_exchange_strong(expected, done)) {
        restore();
        for (int i = 0; i < guarded_count; ++i)
            sigaction(guarded_signals[i], &previous_actions[i], nullptr);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
}
