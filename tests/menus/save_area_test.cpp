/*
 * Tests that a save replaces an area file as a whole or leaves it untouched. The tests work in a
 * temporary folder, put an old file there, save an area, and compare the file's bytes and often
 * the folder's list of names too, so that a forgotten working file shows. Failures are brought
 * about by a missing file name, a missing folder, a limit on file size, and a signal to a forked
 * child that is busy writing. Plain file names reach the right files because the process stands in
 * that folder.
 */
#include "menus/save_area.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/owned_string.h"
#include "model/area_class.h"
#include "model/area_writer.h"
#include "model/room_class.h"
#include "platform/memory_console.h"
#include "platform/terminal_exit_guard.h"
#include "support/file_size_limit.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

// A directory iterator gives names in no fixed order; sorting them lets a test compare the whole
// listing with a fixed vector.
std::vector<std::string> folder_entries(const temp_folder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class area_save : public ::testing::Test {
protected:
    // The name and author must agree with the header in empty_area_file, which the tests compare
    // byte for byte.
    void SetUp() override {
        replace_string(area.name, "The Old Keep");
        replace_string(area.author, "Wren");
    }
    memory_console con;
    temp_folder folder;
    area_class area;
};

// The levels 1 and 50 and the flags 0 are those an area has from construction; the blocks are
// empty because the tests that compare with this make no records.
const char empty_area_file[] =
    "\n#AREA { 1 50} Wren     The Old Keep~  F 0\n\n\n#MOBILES\n#0\n\n\n#OBJECTS\n#0\n\n\n"
    "#ROOMS\n#0\n\n\n#RESETS\nS\n\n\n#SHOPS\n0\n\n\n#SPECIALS\nS\n\n#RSPECS\nS\n\n"
    "#TRIGGERS\nS\n\n#$\n\n";

TEST_F(area_save, replaces_the_file_whose_name_matches_ignoring_case_and_keeps_its_mode) {
    folder.write_file("keep.are", "old contents");
    ::chmod("keep.are", 0640);
    replace_string(area.file_name, "KEEP.ARE");
    EXPECT_TRUE(save_area(area));
    EXPECT_EQ(folder.read_file("keep.are"), empty_area_file);
    // One name in the listing means that the save neither made a second file called KEEP.ARE nor
    // left a working file.
    EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"keep.are"});
    struct stat st;
    ASSERT_EQ(::stat("keep.are", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(area_save, saving_through_a_symbolic_link_replaces_the_file_it_names) {
    folder.write_file("real.are", "old contents");
    std::filesystem::create_symlink("real.are", "LINK.ARE");
    // Here the link survives and its target gets the new bytes, the reverse of what the next test
    // asks for backup and recovery names.
    EXPECT_TRUE(write_area_file(area, "LINK.ARE"));
    EXPECT_TRUE(std::filesystem::is_symlink("LINK.ARE"));
    EXPECT_EQ(folder.read_file("real.are"), empty_area_file);
    EXPECT_EQ(folder_entries(folder), (std::vector<std::string>{"LINK.ARE", "real.are"}));
}

// A link planted under the name of a copy the program makes must not carry the area into the
// file it names (merely loading KEEP.ARE writes KEEP.QBK).
TEST_F(area_save, a_link_under_a_backup_or_recovery_name_is_replaced_not_written_through) {
    for (const char* copy : {"KEEP.QBK", "KEEP.SAV", "keep.org", "NONAME.SAV"}) {
        SCOPED_TRACE(copy);
        folder.write_file("notes.txt", "the builder's notes");
        std::filesystem::remove(copy);
        std::filesystem::create_symlink("notes.txt", copy);
        EXPECT_EQ(write_area_file_quietly(area, copy), nullptr);
        EXPECT_EQ(folder.read_file("notes.txt"), "the builder's notes");
        EXPECT_FALSE(std::filesystem::is_symlink(copy));
        EXPECT_EQ(folder.read_file(copy), empty_area_file);
    }
}

TEST_F(area_save, a_failed_save_is_shown_and_leaves_the_old_file_and_no_other_behind) {
    // A limit of 64 bytes stops the write partway: the header line fits, but the whole file is
    // longer. The CR LF case fails with the same message, so both ways of writing line ends have
    // to notice a short write.
    const struct {
        const char* what;
        const char* file_name;  // null: the area has no file name
        rlim_t size_limit;      // 0: none
        bool crlf;
        const char* message;
    } cases[] = {
        {"no file name", nullptr, 0, false, " File Couldn't be Opened.  Not Saved."},
        {"a folder that does not exist", "missing/KEEP.ARE", 0, false,
         " File Couldn't be Opened.  Not Saved."},
        {"the disk fills up while writing", "KEEP.ARE", 64, false,
         " File Couldn't be Written.  Not Saved."},
        {"the disk fills up while writing CR LF lines", "KEEP.ARE", 64, true,
         " File Couldn't be Written.  Not Saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write_file("KEEP.ARE", "old contents");
        replace_string(area.file_name, c.file_name);
        area.crlf_line_ends = c.crlf;
        std::string shown;
        // Copies the message row while the message is still up; the Enter queued next closes it.
        con.then([&] { shown = screen_text(11, 21, 59); });
        con.key(key_enter);
        // The limit covers the save and is lifted before the checks and before the next round
        // writes its file.
        std::optional<file_size_limit> limit;
        if (c.size_limit) limit.emplace(c.size_limit);
        bool written = save_area(area);
        limit.reset();
        EXPECT_FALSE(written);
        // Cuts the padding at the right. For a row of blanks find_last_not_of gives npos, npos + 1
        // is 0, and the text compared is empty.
        EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), c.message);
        EXPECT_TRUE(con.script_done());
        EXPECT_EQ(folder.read_file("KEEP.ARE"), "old contents");
        EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"KEEP.ARE"});
    }
}

// The size of the hidden file a save is writing, or -1 while there is none.
long long unfinished_save_size(const temp_folder& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string()[0] == '.') return (long long)entry.file_size();
    return -1;
}

TEST_F(area_save, a_signal_during_a_save_leaves_the_old_file_and_no_hidden_one) {
    folder.write_file("BIG.ARE", "old contents");
    // Large enough that the save is still running when the parent sees its first bytes.
    const std::string description(2000, 'd');
    // The descriptions alone come to 25000 * 2000 = 50,000,000 bytes, and 25000 still fits the
    // sixteen bits of a vnum.
    for (int vnum = 1; vnum <= 25000; ++vnum)
        replace_string((new room_class((int16_t)vnum))->description, description.c_str());
    pid_t child = fork();
    if (child == 0) {
        alarm(60);  // a guard against a hang
        int no_input = open("/dev/null", O_RDONLY);
        // Descriptor 0 no longer leads to the terminal, so nothing the child does through it can
        // change the terminal of the test run.
        dup2(no_input, STDIN_FILENO);
        termios modes{};
        exit_guard_install(modes);
        write_area_file(area, "BIG.ARE");
        // _exit flushes no copied output buffers and never returns into the fixture, whose cleanup
        // belongs to the parent.
        _exit(0);
    }
    int status = 0;
    bool signalled = false;
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // With WNOHANG, waitpid gives 0 while the child runs. The loop ends when the child has been
    // collected or after 60 seconds.
    while (waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < give_up) {
        // More than 0 means that the hidden file exists and already has bytes in it; -1 and 0 are
        // both too early. The signal is sent once.
        if (!signalled && unfinished_save_size(folder) > 0) {
            kill(child, SIGTERM);
            signalled = true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(signalled) << "the save never showed its hidden file";
    // The child must die of the signal itself. Cleaning up and then calling exit would give a
    // normal status and fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save ended before the signal came: " << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(folder.read_file("BIG.ARE"), "old contents");
    EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"BIG.ARE"});
}

}  // namespace
