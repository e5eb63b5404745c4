// The terminal backend on a real pseudo-terminal: a child process takes the terminal
// over and then leaves it in one of the ways a run can end; the parent reads everything
// the child wrote and checks that the terminal was put back.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/console.h"
#include "platform/terminal_console.h"

namespace {

// xterm's sequences, as its terminfo entry gives them.
const std::string enter_alternate = "\x1b[?1049h";
const std::string leave_alternate = "\x1b[?1049l";
const std::string show_cursor = "\x1b[?25h";

enum class ending { restore_then_exit, restore_twice_then_term, raise_signal };

struct child_run {
    int status = 0;
    std::string output;
    termios modes_after{};
};

size_t count_of(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

[[noreturn]] void run_child(const char* slave_name, int columns, int rows, ending how, int signal_number) {
    // A guard against a hang: a child still alive after this is killed and the test fails.
    alarm(20);
    setsid();
    int slave = open(slave_name, O_RDWR);
    if (slave < 0) _exit(90);
    winsize size{};
    size.ws_col = (unsigned short)columns;
    size.ws_row = (unsigned short)rows;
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
        switch (how) {
        case ending::restore_then_exit:
            terminal_restore();
            _exit(0);
        case ending::restore_twice_then_term:
            terminal_restore();
            terminal_restore();
            raise(SIGTERM);
            break;
        case ending::raise_signal:
            raise(signal_number);
            break;
        }
    }
    _exit(91);  // the signal should have ended the process
}

child_run run_on_pty(int columns, int rows, ending how, int signal_number = 0) {
    child_run run;
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return run;
    }
    std::string slave_name = ptsname(master);
    pid_t child = fork();
    if (child == 0) run_child(slave_name.c_str(), columns, rows, how, signal_number);
    // Read while the child runs so that it never blocks on a full pty; the read fails
    // (EIO) once the child has gone and closed its side.
    char bytes[4096];
    for (;;) {
        ssize_t count = read(master, bytes, sizeof bytes);
        if (count > 0) {
            run.output.append(bytes, count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    waitpid(child, &run.status, 0);
    tcgetattr(master, &run.modes_after);
    close(master);
    return run;
}

std::string tail_after_start(const child_run& run) {
    size_t start = run.output.find(enter_alternate);
    return start == std::string::npos ? std::string() : run.output.substr(start);
}

TEST(TerminalRestore, EachSignalRestoresThenEndsTheProcess) {
    const int signals[] = {SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
    for (int s : signals) {
        SCOPED_TRACE(strsignal(s));
        child_run run = run_on_pty(100, 30, ending::raise_signal, s);
        ASSERT_TRUE(WIFSIGNALED(run.status)) << "status " << run.status << "\n" << run.output;
        EXPECT_EQ(WTERMSIG(run.status), s);
        std::string tail = tail_after_start(run);
        ASSERT_FALSE(tail.empty()) << "never entered the alternate screen:\n" << run.output;
        EXPECT_EQ(count_of(tail, leave_alternate), 1u) << tail;
        EXPECT_NE(tail.rfind(show_cursor), std::string::npos) << tail;
        EXPECT_NE(run.modes_after.c_lflag & ECHO, 0u) << "echo not switched back on";
        EXPECT_NE(run.modes_after.c_lflag & ICANON, 0u) << "line mode not switched back on";
    }
}

TEST(TerminalRestore, HappensOnceWhenCalledAgainAndOnASignal) {
    child_run run = run_on_pty(100, 30, ending::restore_twice_then_term);
    ASSERT_TRUE(WIFSIGNALED(run.status)) << run.output;
    EXPECT_EQ(WTERMSIG(run.status), SIGTERM);
    EXPECT_EQ(count_of(tail_after_start(run), leave_alternate), 1u) << run.output;
}

TEST(TerminalRestore, OrderlyEndShowsTheScreenThenGivesTheTerminalBack) {
    child_run run = run_on_pty(100, 30, ending::restore_then_exit);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    std::string tail = tail_after_start(run);
    EXPECT_NE(tail.find("\u2554"), std::string::npos) << "code page 437 frame corner missing\n" << tail;
    EXPECT_NE(tail.find('Q'), std::string::npos) << "bottom-right cell missing\n" << tail;
    EXPECT_EQ(tail.find('\xC9'), std::string::npos) << "a raw code page 437 byte was sent";
    size_t left_at = tail.find(leave_alternate);
    ASSERT_NE(left_at, std::string::npos) << tail;
    EXPECT_NE(tail.find(show_cursor), std::string::npos) << tail;
    EXPECT_NE(run.modes_after.c_lflag & ECHO, 0u);
}

TEST(TerminalRestore, SmallTerminalShowsANoticeInsteadOfTheScreen) {
    child_run run = run_on_pty(60, 20, ending::restore_then_exit);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    std::string tail = tail_after_start(run);
    EXPECT_NE(tail.find("needs at least 80 x 25"), std::string::npos) << tail;
    EXPECT_EQ(tail.find("\u2554"), std::string::npos) << tail;
}

}  // namespace
