/*
 * Runs the program's start in a temporary folder, once with leftover save files and once without,
 * and checks the notice, the files and the menu that follows.
 */
#include "shell/stale_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <string>

#include "platform/memory_console.h"
#include "shell/program.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

TEST(stale_files, the_start_removes_what_a_killed_save_left_and_says_how_much_it_freed) {
    temp_folder folder;
    folder.add_shipped_list_files();
    // The two sizes, 20000 and 480, add up to the 20480 bytes the notice must report.
    folder.write_file(".KEEP.ARE.q3Xy7a", std::string(20000, 'x'));
    folder.write_file(".KEEP.QBK.Zz0099", std::string(480, 'x'));
    time_t then = std::time(nullptr) - 3600;
    timespec times[2] = {{then, 0}, {then, 0}};
    for (const char* name : {".KEEP.ARE.q3Xy7a", ".KEEP.QBK.Zz0099"})
        ASSERT_EQ(::utimensat(AT_FDCWD, name, times, 0), 0);

    memory_console con;
    std::string shown;
    con.then([&] {
        for (int row = 10; row <= 12; ++row) {
            std::string line = screen_text(row, 22, 59);
            // Trims the padding. On a blank row find_last_not_of gives npos, and adding 1 wraps to
            // 0, so the line comes out empty.
            shown += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
        }
    });
    con.key(key_enter);
    con.then([] { EXPECT_EQ(screen_text(10, 32, 48), "Create a New Area") << screen_dump(); });
    EXPECT_TRUE(con.run_until_keys_run_out([] { run_program(); }));
    EXPECT_EQ(shown,
              "Removed 2 unfinished saves that an\n"
              "interrupted run left behind:\n"
              "20480 bytes freed.\n");
    EXPECT_FALSE(folder.has_file(".KEEP.ARE.q3Xy7a"));
    EXPECT_FALSE(folder.has_file(".KEEP.QBK.Zz0099"));
}

TEST(stale_files, without_any_the_start_shows_no_notice) {
    temp_folder folder;
    folder.add_shipped_list_files();
    memory_console con;
    // No key is queued before this check, so a notice waiting for Enter would still be on the
    // screen and fail it.
    con.then([] { EXPECT_EQ(screen_text(10, 32, 48), "Create a New Area") << screen_dump(); });
    EXPECT_TRUE(con.run_until_keys_run_out([] { run_program(); }));
}

}  // namespace
