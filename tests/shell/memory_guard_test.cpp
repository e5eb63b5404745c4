/*
 * Checks that run_with_memory_guard hands back the status of the work it runs, and that a
 * std::bad_alloc becomes a message and exit status 1, after the optional second callback has run.
 * The failing cases run in a death test's child process, so the exit, the redirected output and
 * the lowered address space limit don't reach the other tests.
 */
#include "shell/memory_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "platform/memory_console.h"
#include "shell/main_menu_script.h"
#include "shell/program.h"
#include "support/address_space_limit.h"
#include "support/temp_folder.h"

namespace {

TEST(memory_guard, the_status_of_a_run_that_ends_normally_is_kept) {
    EXPECT_EQ(run_with_memory_guard([] { return 0; }), 0);
}

// The death tests send the standard output to stderr, where the check reads it.
TEST(memory_guard, running_out_of_memory_ends_with_the_message_and_status_1) {
    EXPECT_EXIT(
        {
            dup2(2, 1);
            std::exit(run_with_memory_guard([]() -> int { throw std::bad_alloc(); }));
        },
        ::testing::ExitedWithCode(1), "Out of Memory: the file is too large to hold.");
}

// The work is kept at the failed allocation, before unwinding takes the area away.
TEST(memory_guard, running_out_of_memory_keeps_the_work_before_the_message) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
#endif
    // The pattern also fixes the order: the callback's line must come before the message, with
    // anything allowed between them.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            limit_address_space(rlim_t{64} << 20);
            static std::vector<char>* held = nullptr;
            std::exit(run_with_memory_guard(
                []() -> int {
                    std::vector<char> area(1 << 20, 'a');
                    // Static, so both lambdas reach it without a capture; it points at a local, so
                    // it is valid only until unwinding destroys the area.
                    held = &area;
                    // 1 GB can't fit under the 64 MB limit, while the 1 MB area above can.
                    std::vector<char> huge(size_t{1} << 30);
                    return huge[0];
                },
                [] { std::fprintf(stderr, "kept %zu bytes\n", held->size()); }));
        },
        ::testing::ExitedWithCode(1),
        "kept 1048576 bytes\n(.|\n)*Out of Memory: the file is too large to hold.");
}

TEST(memory_guard, loading_an_area_file_too_large_to_hold_ends_with_the_message) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
#endif
    temp_folder folder;
    folder.add_shipped_list_files();
    // Sparse: 512 MB of zeros that take no room on the disk.
    int fd = ::open("HUGE.ARE", O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // 512 MB is four times the 128 MB limit set below, so the contents can't be held in memory
    // whole.
    ASSERT_EQ(::ftruncate(fd, 512L << 20), 0);
    ::close(fd);
    EXPECT_EXIT(
        {
            dup2(2, 1);
            limit_address_space(rlim_t{128} << 20);
            memory_console con;
            menu_script(con).load(0);
            std::exit(run_with_memory_guard(run_program));
        },
        ::testing::ExitedWithCode(1), "Out of Memory: the file is too large to hold.");
}

}  // namespace
