/*
 * Checks how check_file_name() turns typed text into an area file name or refuses it. The expected
 * message and its answering key are queued on con before each call, because the call itself shows
 * the window and reads the key. The tests also compare the folder before and after, since asking
 * about a name must neither create, change nor remove a file there.
 */
#include "menus/file_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/editor_fixture.h"
#include "support/message_window.h"

namespace {

const char illegal[] = "\n          Illegal Filename.";

// Reads the current directory, where the tests also create their directory and link by relative
// name. A set makes two listings comparable whatever order the directory gives.
std::set<std::string> folder_entries() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

class check_file_name_test : public editor_test {};

// The stem ends at the first dot, so "a.b.c" becomes "A.ARE". Eight characters are the limit:
// "abcdefgh" passes and "abcdefghi" is too long.
TEST_F(check_file_name_test, typed_names_give_the_area_file_name_or_are_refused) {
    // Stored in lower case on purpose: typing "OLD" has to find it although the letters differ in
    // case.
    folder.write_file("old.are", "the old area");
    // A directory under the wanted name is refused outright, without the question whether to use
    // it anyway.
    std::filesystem::create_directory("dir.are");
    const struct {
        const char* typed;
        const char* message;  // shown, closed by the answer; "" for none
        int answer;
        const char* result;  // nullptr: refused
    } cases[] = {
        {"keep", "", 0, "KEEP.ARE"},
        {"keep.txt", "", 0, "KEEP.ARE"},
        {"a.b.c", "", 0, "A.ARE"},
        {"KEEP.", "", 0, "KEEP.ARE"},
        {"abcdefgh", "", 0, "ABCDEFGH.ARE"},
        {"abcdefghi", "\n     Illegal Filename.  Too Long.", key_enter, nullptr},
        {"", "\n        Illegal Filename.", key_enter, nullptr},
        {"OLD", " A File with the Name Already Exsists.\n           Use Anyway(Y/N)?", 'y',
         "OLD.ARE"},
        {"old.x", " A File with the Name Already Exsists.\n           Use Anyway(Y/N)?", 'n',
         nullptr},
        // Names that would leave the folder, hide from the load list or that a DOS name
        // cannot hold.
        {".are", illegal, key_enter, nullptr},
        {".", illegal, key_enter, nullptr},
        {"../up", illegal, key_enter, nullptr},
        {"a/b", illegal, key_enter, nullptr},
        {"a\\b", illegal, key_enter, nullptr},
        {"my keep", illegal, key_enter, nullptr},
        {"a\tb", illegal, key_enter, nullptr},
        {"a:b", illegal, key_enter, nullptr},
        {"a*", illegal, key_enter, nullptr},
        {"a?", illegal, key_enter, nullptr},
        {"a\"b", illegal, key_enter, nullptr},
        {"a<b", illegal, key_enter, nullptr},
        {"a>b", illegal, key_enter, nullptr},
        {"a|b", illegal, key_enter, nullptr},
        {"dir", illegal, key_enter, nullptr},
    };
    // Taken after the set-up, so that old.are and dir.are belong to the expected state.
    const std::set<std::string> before = folder_entries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // An empty message means that no window may appear, so neither a message nor a key is
        // queued.
        if (*c.message) {
            expect_message(con, c.message);
            con.key(c.answer);
        }
        std::optional<std::string> result = check_file_name(c.typed);
        EXPECT_TRUE(con.script_done());
        if (c.result)
            EXPECT_EQ(result.value_or("(refused)"), c.result);
        else
            EXPECT_FALSE(result) << *result;
        EXPECT_EQ(folder_entries(), before) << "the probe leaves nothing behind";
    }
    // One case answered 'y' for this name; even then the old contents must survive the check.
    EXPECT_EQ(folder.read_file("old.are"), "the old area");
}

TEST_F(check_file_name_test, an_existing_file_that_cannot_be_read_is_never_truncated_or_removed) {
    // With all permissions removed the file cannot be opened for reading, yet it must still count
    // as existing and bring up the question.
    folder.write_file("LOCKED.ARE", "builder's work");
    ::chmod("LOCKED.ARE", 0);
    expect_message(con, " A File with the Name Already Exsists.\n           Use Anyway(Y/N)?");
    con.key('n');
    EXPECT_FALSE(check_file_name("locked"));
    ::chmod("LOCKED.ARE", 0644);
    EXPECT_EQ(folder.read_file("LOCKED.ARE"), "builder's work");
}

TEST_F(check_file_name_test, a_name_that_cannot_be_created_is_refused_and_left_alone) {
    // A link to a place that does not exist: no file answers to the name, yet none can be
    // made under it.
    std::filesystem::create_symlink("gone/KEEP.ARE", "NEW.ARE");
    expect_message(con, illegal);
    con.key(key_enter);
    EXPECT_FALSE(check_file_name("new"));
    EXPECT_TRUE(con.script_done());
    // is_symlink() looks at the link itself. exists() would follow it to the missing target and
    // give false even with the link still there.
    EXPECT_TRUE(std::filesystem::is_symlink("NEW.ARE"));
}

}  // namespace
