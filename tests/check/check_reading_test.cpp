// What the checker does with paths that are not plain readable area files: it never waits on
// one, never reads one without bound, and never passes one off as a clean world.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "check_run.h"
#include "support/address_space_limit.h"
#include "support/temp_folder.h"

namespace {

// A FIFO that the checker opened to read would block it for ever: the alarm ends the test
// program instead, so a wait fails the run rather than hanging it.
class check_reading : public ::testing::Test {
protected:
    void SetUp() override { ::alarm(20); }
    void TearDown() override { ::alarm(0); }

    temp_folder folder;
};

void make_sparse_file(const char* name, off_t size) {
    int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

bool reports(const check_run& run, const std::string& line) {
    return run.out.find(line) != std::string::npos;
}

TEST_F(check_reading, refuses_what_is_not_a_readable_regular_file_of_an_area_s_size) {
    ASSERT_EQ(::mkfifo("PIPE.ARE", 0600), 0);
    ASSERT_EQ(::mkfifo("area.lst", 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", "ZERO.ARE"), 0);
    ASSERT_EQ(::symlink("LOOP.ARE", "LOOP.ARE"), 0);
    make_sparse_file("HUGE.ARE", off_t{300} << 20);
    const struct {
        const char* path;
        const char* finding;
    } cases[] = {
        {"PIPE.ARE", "PIPE.ARE: error: cannot read this: not a regular file [unreadable]"},
        {"area.lst", "area.lst: error: cannot read this: not a regular file [unreadable]"},
        {"ZERO.ARE", "ZERO.ARE: error: cannot read this: not a regular file [unreadable]"},
        {"LOOP.ARE",
         "LOOP.ARE: error: cannot read this: Too many levels of symbolic links [unreadable]"},
        {"HUGE.ARE",
         "HUGE.ARE: error: cannot read this: larger than 256 MB, more than any area file "
         "[unreadable]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        check_run run = run_check({c.path});
        EXPECT_TRUE(reports(run, c.finding)) << run.out;
        EXPECT_EQ(run.status, 2);
    }
    // The same entries met in a folder walk.
    check_run run = run_check({"--strict", "."});
    for (const char* name : {"PIPE", "ZERO", "LOOP", "HUGE"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(reports(run, std::string("./") + name + ".ARE: error: cannot read this: "))
            << run.out;
    }
    EXPECT_EQ(run.status, 2);
}

TEST_F(check_reading, a_list_file_that_is_not_a_regular_file_is_reported_not_waited_on) {
    ASSERT_EQ(::mkfifo("ACTIONS.LST", 0600), 0);
    folder.write_file("A.ARE", "#AREA {ALL} Anon A~  F 0\n#$\n");
    check_run run = run_check({"A.ARE"});
    EXPECT_TRUE(reports(run,
                        "ACTIONS.LST: error: cannot read this: not a regular file "
                        "[unreadable]"))
        << run.out;
    EXPECT_EQ(run.status, 2);
}

TEST_F(check_reading, a_path_through_a_symlink_loop_is_not_called_missing) {
    ASSERT_EQ(::symlink("LOOP", "LOOP"), 0);
    check_run run = run_check({"LOOP"});
    EXPECT_TRUE(reports(run, "LOOP: error: cannot read this: Too many levels of symbolic links"))
        << run.out;
    EXPECT_EQ(run.status, 2);
}

// Run as a user without the permission: as root every folder is readable, so the child
// process gives up root first.
TEST_F(check_reading, a_folder_it_may_not_read_is_an_error_not_a_clean_pass) {
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    ASSERT_EQ(::mkdir("LOCKED", 0700), 0);
    folder.write_file("LOCKED/A.ARE", "#AREA {ALL} Anon A~  F 0\n#$\n");
    ASSERT_EQ(::chmod("LOCKED", 0), 0);
    if (::geteuid() != 0 && ::access("LOCKED", R_OK) == 0)
        GTEST_SKIP() << "this user may read every folder, so none can be unreadable";
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::exit(99);
            check_run run = run_check({"--strict", "LOCKED"});
            std::fputs(run.out.c_str(), stderr);
            std::exit(run.status);
        },
        ::testing::ExitedWithCode(2),
        "LOCKED: error: cannot read this: Permission denied \\[unreadable\\]");
}

TEST_F(check_reading, running_out_of_memory_is_a_message_and_status_2) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
#endif
    // Below the size limit, above the memory left.
    make_sparse_file("BIG.ARE", off_t{200} << 20);
    EXPECT_EXIT(
        {
            limit_address_space(rlim_t{64} << 20);
            check_run run = run_check({"BIG.ARE"});
            std::fputs(run.err.c_str(), stderr);
            std::exit(run.status);
        },
        ::testing::ExitedWithCode(2),
        "zonewright check: out of memory: the world is too large to check");
}

}  // namespace
