// The terminal backend on a real pseudo-terminal: a child process takes the terminal
// over and then leaves it in one of the ways a run can end; the parent reads everything
// the child wrote and checks that the terminal was put back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/terminal_console.h"

namespace {

// xterm's sequences, as its terminfo entry gives them.
const std::string enter_alternate = "\x1b[?1049h";
const std::string leave_alternate = "\x1b[?1049l";
const std::string show_cursor = "\x1b[?25h";

enum class ending {
    restore_then_exit,
    restore_twice_then_term,
    raise_signal,
    read_keys,
    stopped_while_reading,  // a stop handler is set; the parent signals the waiting read
};

struct child_run {
    int status = 0;
    std::string output;
    termios modes_after{};
    std::string keys_read;  // read_keys: the keys the child read, as "13 0 80 "; or "stop N"
};

struct child_plan {
    int columns = 100, rows = 30;
    ending how = ending::restore_then_exit;
    int signal_number = 0;
    std::string typed;  // read_keys: the bytes typed once the child is ready
    int key_count = 0;
    int resized_columns = 0, resized_rows = 0;  // read_keys: the size given just before typing
};

size_t count_of(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

int stop_report_fd = -1;

void report_stop(int signal_number) {
    std::string report = "stop " + std::to_string(signal_number);
    if (write(stop_report_fd, report.data(), report.size()) != (ssize_t)report.size()) _exit(94);
}

[[noreturn]] void run_child(const char* slave_name, const child_plan& plan, int report_fd) {
    // A guard against a hang: a child still alive after this is killed and the test fails.
    alarm(20);
    // The crash signals would leave core files behind.
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    setsid();
    int slave = open(slave_name, O_RDWR);
    if (slave < 0) _exit(90);
    winsize size{};
    size.ws_col = (unsigned short)plan.columns;
    size.ws_row = (unsigned short)plan.rows;
    ioctl(slave, TIOCSWINSZ, &size);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    {
        terminal_console terminal;
        console_set_colour(3);
        console_goto(1, 1);
        console_put_char(201);
        console_goto(80, 25);
        console_put_char('Q');
        console_show_cursor(false);
        console_present();
        switch (plan.how) {
            case ending::restore_then_exit:
                terminal_restore();
                _exit(0);
            case ending::restore_twice_then_term:
                terminal_restore();
                terminal_restore();
                raise(SIGTERM);
                break;
            case ending::raise_signal:
                raise(plan.signal_number);
                // Only a signal the program survives gets here.
                terminal_restore();
                _exit(0);
            case ending::read_keys: {
                // The parent types only after this, so no byte meets the tty's start-up modes.
                if (write(report_fd, "R", 1) != 1) _exit(92);
                std::string keys;
                for (int i = 0; i < plan.key_count; ++i)
                    keys += std::to_string(console_read_key()) + " ";
                if (write(report_fd, keys.data(), keys.size()) != (ssize_t)keys.size()) _exit(93);
                terminal_restore();
                _exit(0);
            }
            case ending::stopped_while_reading:
                stop_report_fd = report_fd;
                terminal_set_stop_handler(report_stop);
                if (write(report_fd, "R", 1) != 1) _exit(92);
                console_read_key();
                _exit(95);  // the key read must not return: no key is typed
        }
    }
    _exit(91);
}

child_run run_on_pty(const child_plan& plan) {
    child_run run;
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    int report[2];
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || pipe(report) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return run;
    }
    std::string slave_name = ptsname(master);
    pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        run_child(slave_name.c_str(), plan, report[1]);
    }
    close(report[1]);
    // Read while the child runs so that it never blocks on a full pty; the pty read
    // fails (EIO) once the child has gone and closed its side.
    bool report_open = true;
    char bytes[4096];
    for (;;) {
        pollfd waits[2] = {{master, POLLIN, 0}, {report[0], POLLIN, 0}};
        if (poll(waits, report_open ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (report_open && (waits[1].revents & (POLLIN | POLLHUP))) {
            ssize_t count = read(report[0], bytes, sizeof bytes);
            if (count <= 0) {
                report_open = false;
            } else if (bytes[0] == 'R' && run.keys_read.empty()) {
                run.keys_read.append(bytes + 1, count - 1);
                if (plan.resized_columns > 0) {
                    winsize size{};
                    size.ws_col = (unsigned short)plan.resized_columns;
                    size.ws_row = (unsigned short)plan.resized_rows;
                    ioctl(master, TIOCSWINSZ, &size);
                }
                if (plan.how == ending::stopped_while_reading)
                    kill(child, plan.signal_number);
                else if (write(master, plan.typed.data(), plan.typed.size()) !=
                         (ssize_t)plan.typed.size())
                    ADD_FAILURE() << "could not type into the pty";
            } else {
                run.keys_read.append(bytes, count);
            }
        }
        if (waits[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            ssize_t count = read(master, bytes, sizeof bytes);
            if (count > 0)
                run.output.append(bytes, count);
            else if (!(count < 0 && errno == EINTR))
                break;
        }
    }
    waitpid(child, &run.status, 0);
    tcgetattr(master, &run.modes_after);
    close(master);
    close(report[0]);
    return run;
}

child_run run_on_pty(int columns, int rows, ending how, int signal_number = 0) {
    child_plan plan;
    plan.columns = columns;
    plan.rows = rows;
    plan.how = how;
    plan.signal_number = signal_number;
    return run_on_pty(plan);
}

std::string tail_after_start(const child_run& run) {
    size_t start = run.output.find(enter_alternate);
    return start == std::string::npos ? std::string() : run.output.substr(start);
}

// Every signal whose default action ends the process; SIGKILL and SIGSTOP cannot be caught.
const int fatal_signals[] = {
    SIGTERM,   SIGHUP,  SIGINT,    SIGQUIT, SIGSEGV, SIGABRT,  SIGBUS,   SIGFPE,
    SIGILL,    SIGTRAP, SIGSYS,    SIGUSR1, SIGUSR2, SIGALRM,  SIGPIPE,  SIGXCPU,
    SIGVTALRM, SIGPROF, SIGSTKFLT, SIGIO,   SIGPWR,  SIGRTMIN, SIGRTMAX,
};

void expect_restored_once(const child_run& run) {
    std::string tail = tail_after_start(run);
    ASSERT_FALSE(tail.empty()) << "never entered the alternate screen:\n" << run.output;
    EXPECT_EQ(count_of(tail, leave_alternate), 1u) << tail;
    EXPECT_NE(tail.rfind(show_cursor), std::string::npos) << tail;
    EXPECT_NE(run.modes_after.c_lflag & ECHO, 0u) << "echo not switched back on";
    EXPECT_NE(run.modes_after.c_lflag & ICANON, 0u) << "line mode not switched back on";
}

TEST(terminal_restore, each_fatal_signal_restores_then_ends_the_process) {
    for (int s : fatal_signals) {
        SCOPED_TRACE(strsignal(s));
        child_run run = run_on_pty(100, 30, ending::raise_signal, s);
        ASSERT_TRUE(WIFSIGNALED(run.status)) << "status " << run.status << "\n" << run.output;
        EXPECT_EQ(WTERMSIG(run.status), s);
        expect_restored_once(run);
    }
}

// A file-size limit must make the write fail (the save reports it), not end the run.
TEST(terminal_restore, file_size_signal_is_ignored) {
    child_run run = run_on_pty(100, 30, ending::raise_signal, SIGXFSZ);
    ASSERT_TRUE(WIFEXITED(run.status)) << "status " << run.status << "\n" << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    expect_restored_once(run);
}

TEST(terminal_restore, happens_once_when_called_again_and_on_a_signal) {
    child_run run = run_on_pty(100, 30, ending::restore_twice_then_term);
    ASSERT_TRUE(WIFSIGNALED(run.status)) << run.output;
    EXPECT_EQ(WTERMSIG(run.status), SIGTERM);
    EXPECT_EQ(count_of(tail_after_start(run), leave_alternate), 1u) << run.output;
}

TEST(terminal_restore, orderly_end_shows_the_screen_then_gives_the_terminal_back) {
    child_run run = run_on_pty(100, 30, ending::restore_then_exit);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    std::string tail = tail_after_start(run);
    EXPECT_NE(tail.find("\u2554"), std::string::npos) << "code page 437 frame corner missing\n"
                                                      << tail;
    EXPECT_NE(tail.find('Q'), std::string::npos) << "bottom-right cell missing\n" << tail;
    EXPECT_EQ(tail.find('\xC9'), std::string::npos) << "a raw code page 437 byte was sent";
    size_t left_at = tail.find(leave_alternate);
    ASSERT_NE(left_at, std::string::npos) << tail;
    EXPECT_NE(tail.find(show_cursor), std::string::npos) << tail;
    EXPECT_NE(run.modes_after.c_lflag & ECHO, 0u);
}

TEST(terminal_restore, small_terminal_shows_a_notice_instead_of_the_screen) {
    child_run run = run_on_pty(60, 20, ending::restore_then_exit);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    std::string tail = tail_after_start(run);
    EXPECT_NE(tail.find("Make the terminal at least 80 x"), std::string::npos) << tail;
    EXPECT_EQ(tail.find("\u2554"), std::string::npos) << tail;
}

// With a stop handler, a stop signal is only recorded: the waiting key read wakes, the
// handler runs in the program's flow, then the terminal is restored once and the signal
// ends the process.
TEST(terminal_restore, a_stop_signal_wakes_the_key_read_runs_the_handler_then_ends_by_it) {
    for (int s : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(s));
        child_plan plan;
        plan.how = ending::stopped_while_reading;
        plan.signal_number = s;
        child_run run = run_on_pty(plan);
        ASSERT_TRUE(WIFSIGNALED(run.status)) << "status " << run.status << "\n" << run.output;
        EXPECT_EQ(WTERMSIG(run.status), s);
        EXPECT_EQ(run.keys_read, "stop " + std::to_string(s));
        expect_restored_once(run);
    }
}

TEST(terminal_keys, typed_bytes_arrive_as_console_keys) {
    struct typed_case {
        std::string bytes;
        int key_count;
        std::string keys;
    };
    // Enter must stay 13 (no CR-to-LF translation), nothing may be held for a line, and
    // the decoder sees the raw bytes.
    const typed_case cases[] = {
        {"\r", 1, "13 "},
        {"a\x7f", 2, "97 8 "},
        {"\x1b[B\x1bOH", 4, "0 80 0 71 "},
        {"\x1b[6~q", 3, "0 81 113 "},
        {"\x03\x1a\x13", 3, "3 26 19 "},  // Ctrl-C, Ctrl-Z, Ctrl-S: keys, not signals
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        child_plan plan;
        plan.how = ending::read_keys;
        plan.typed = c.bytes;
        plan.key_count = c.key_count;
        child_run run = run_on_pty(plan);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 0);
        EXPECT_EQ(run.keys_read, c.keys);
    }
}

// The terminal grows from too small to big enough and keys follow at once: they are kept,
// not judged against the old size and dropped.
TEST(terminal_keys, keys_typed_right_after_the_terminal_grows_are_kept) {
    child_plan plan;
    plan.columns = 60;
    plan.rows = 20;
    plan.resized_columns = 100;
    plan.resized_rows = 30;
    plan.how = ending::read_keys;
    plan.typed = "ab\r";
    plan.key_count = 3;
    child_run run = run_on_pty(plan);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_EQ(run.keys_read, "97 98 13 ");
}

}  // namespace
