/*
 * Tests the clean-up of the temporary copies that a save leaves when cut short. One test backdates
 * a mix of files and compares what goes with the returned counts; the other holds a copy open to
 * show that its lock outranks its age. Both need temp_folder built first, as the bare names
 * resolve against the current directory.
 */
#include "platform/unfinished_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string>

#include "support/temp_folder.h"

namespace {

// AT_SYMLINK_NOFOLLOW ages a link itself instead of its target; otherwise .LINK.ARE.abcdef would
// stay new and could be spared for that alone.
void set_age(const std::string& name, time_t seconds) {
    time_t then = std::time(nullptr) - seconds;
    timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << name;
}

// Only what a cut-short save of this program leaves, and only once nothing can still be
// writing it, goes.
TEST(stale_unfinished_files, only_old_unlocked_copies_of_the_program_s_own_files_are_removed) {
    temp_folder folder;
    const struct {
        const char* name;
        time_t age;
        bool removed;
    } cases[] = {
        {".KEEP.ARE.a1B2c3", 120, true},   {".keep.qbk.Zz0099", 120, true},
        {".KEEP.SAV.x7Gq2a", 120, true},   {".KEEP.ORG.abcdef", 120, true},
        {".KEEP.ARE.fresh1", 10, false},  // perhaps being written this moment
        {".notes.txt.a1B2c3", 120, false}, {"KEEP.ARE.a1B2c3", 120, false},
        {".KEEP.ARE.a1-2c3", 120, false},  {".KEEP.ARE.a1B2c", 120, false},
    };
    long long bytes = 0;
    for (const auto& c : cases) {
        folder.write_file(c.name, std::string(100, 'x') + c.name);
        set_age(c.name, c.age);
        // Each file holds 100 bytes plus its own name, so a 16-character name adds 116.
        if (c.removed) bytes += 100 + std::string(c.name).size();
    }
    folder.write_file("kept.are", "the link's target");
    // The link and the folder below have fitting names and enough age, so only their file type can
    // spare them.
    ASSERT_EQ(::symlink("kept.are", ".LINK.ARE.abcdef"), 0);
    set_age(".LINK.ARE.abcdef", 120);
    ASSERT_EQ(::mkdir(".DIR.ARE.abcdef", 0700), 0);
    set_age(".DIR.ARE.abcdef", 120);

    stale_files_removed removed = remove_stale_unfinished_files("");
    EXPECT_EQ(removed.files, 4);
    EXPECT_EQ(removed.bytes, bytes);
    for (const auto& c : cases) EXPECT_EQ(folder.has_file(c.name), !c.removed) << c.name;
    EXPECT_TRUE(folder.has_file(".LINK.ARE.abcdef"));
    EXPECT_EQ(folder.read_file("kept.are"), "the link's target");
    EXPECT_TRUE(folder.has_file(".DIR.ARE.abcdef"));
}

// Another run saving a large area may take longer than a minute: its lock keeps the copy.
TEST(stale_unfinished_files, a_copy_still_being_written_is_left_alone_whatever_its_age) {
    temp_folder folder;
    std::string path;
    int fd = create_unfinished_file("KEEP.ARE", &path);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(path.compare(0, 10, ".KEEP.ARE."), 0) << path;
    // At 120 seconds an unlocked copy already goes, so at 600 only the lock held through fd can
    // keep this one.
    set_age(path, 600);
    EXPECT_EQ(remove_stale_unfinished_files("").files, 0);
    EXPECT_TRUE(folder.has_file(path));
    ::close(fd);  // as when its writer is killed
    EXPECT_EQ(remove_stale_unfinished_files("").files, 1);
    EXPECT_FALSE(folder.has_file(path));
}

}  // namespace
