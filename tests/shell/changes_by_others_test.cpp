// Work of others on the same area file: a file changed on disk since it was loaded, and
// another editor holding it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/memory_console.h"
#include "shell/main_menu_script.h"
#include "shell/program.h"
#include "support/parse_error_catcher.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

const char alpha_area[] =
    "\n#AREA { 1 50} Wren     Alpha~  F 0\n\n\n#MOBILES\n#0\n\n\n#OBJECTS\n#0\n\n\n#ROOMS\n#100\n"
    "A Room~\nYou see an empty room.\n~\n1 0 1\nS\n#0\n\n\n#RESETS\nS\n\n\n#SHOPS\n0\n\n\n"
    "#SPECIALS\nS\n\n#RSPECS\nS\n\n#TRIGGERS\nS\n\n#$\n\n";

class changes_by_others : public ::testing::Test {
protected:
    void SetUp() override {
        folder.add_shipped_list_files();
        folder.write_file("ALPHA.ARE", alpha_area);
    }
    // The message window's text lines, blanks at their ends dropped.
    static void expect_message(memory_console& con, const std::string& text) {
        con.then([text] {
            std::string shown;
            for (int row = 10; row <= 12; ++row) {
                std::string line = screen_text(row, 21, 60);
                shown += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
            }
            EXPECT_EQ(shown, text) << screen_dump();
        });
    }
    temp_folder folder;
};

// Same bytes, a later time: the file was written by someone else all the same.
void touch_later(const char* name) {
    struct stat st;
    ASSERT_EQ(::stat(name, &st), 0);
    timespec times[2] = {{st.st_mtime + 5, 0}, {st.st_mtime + 5, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, name, times, 0), 0);
}

// Loads ALPHA.ARE, changes it (a room made in the walk-through), and then gives the file on
// disk a later time, as another editor's save would.
void change_loaded_alpha_then_touch_it(memory_console& con, menu_script& keys) {
    keys.load(0);
    keys.choose(walk_line);
    con.type("rcreate west");
    con.key(key_enter);
    con.type("quit");
    con.key(key_enter);
    con.then([] { touch_later("ALPHA.ARE"); });
}

TEST_F(changes_by_others, save_asks_before_writing_over_a_file_changed_since_the_load) {
    for (int answer : {'N', 'y'}) {
        SCOPED_TRACE(static_cast<char>(answer));
        folder.write_file("ALPHA.ARE", alpha_area);
        memory_console con;
        menu_script keys(con);
        change_loaded_alpha_then_touch_it(con, keys);
        keys.choose(save_line);
        expect_message(con,
                       " ALPHA.ARE was changed on disk\n"
                       " since it was loaded.\n"
                       " Save over it (Y/N)?\n");
        con.key(answer);
        keys.exit_program();
        if (answer == 'N') {
            // Still unsaved: leaving asks, and N leaves the other's file as it was.
            con.then([] {
                EXPECT_NE(find_on_screen("Save Current Area First(Y/N)?"), 0) << screen_dump();
            });
            con.key('N');
        }
        EXPECT_EQ(run_program(), 0);
        EXPECT_TRUE(con.script_done());
        EXPECT_EQ(folder.read_file("ALPHA.ARE") == alpha_area, answer == 'N');
    }
}

// "Save First" before another load is a save like any other: it asks too, and N keeps the
// area loaded and the other's file as it was.
TEST_F(changes_by_others, save_first_before_a_load_asks_too) {
    folder.write_file("BETA.ARE", alpha_area);
    memory_console con;
    menu_script keys(con);
    change_loaded_alpha_then_touch_it(con, keys);
    keys.load(1);
    con.key('Y');  // to "Save First(Y/N)?"
    expect_message(con,
                   " ALPHA.ARE was changed on disk\n"
                   " since it was loaded.\n"
                   " Save over it (Y/N)?\n");
    con.key('N');
    keys.exit_program();
    con.then(
        [] { EXPECT_NE(find_on_screen("Save Current Area First(Y/N)?"), 0) << screen_dump(); });
    con.key('N');
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(folder.read_file("ALPHA.ARE"), alpha_area);
}

TEST_F(changes_by_others, a_save_of_the_editor_s_own_is_no_change_by_others) {
    memory_console con;
    menu_script keys(con);
    keys.load(0);
    keys.choose(save_line);
    keys.choose(save_line);  // no question: the file is as the first save left it
    keys.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
}

// The process id of a child that has already ended: no process has it now.
int ended_process() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return static_cast<int>(child);
}

TEST_F(changes_by_others, loading_an_area_another_running_editor_holds_asks_first) {
    int other = static_cast<int>(::getppid());  // running for as long as this test
    folder.write_file(".ALPHA.ARE.lock", std::to_string(other) + "\n");
    memory_console con;
    menu_script keys(con);
    keys.load(0);
    expect_message(con, " ALPHA.ARE is open in another\n zonewright (process " +
                            std::to_string(other) + ").\n Load it anyway (Y/N)?\n");
    con.key('N');
    con.then([this, other] {
        EXPECT_FALSE(folder.has_file("ALPHA.QBK")) << "N loads nothing";
        EXPECT_EQ(folder.read_file(".ALPHA.ARE.lock"), std::to_string(other) + "\n");
    });
    keys.load(0);
    con.key('Y');
    con.then([this] {
        EXPECT_TRUE(folder.has_file("ALPHA.QBK"));
        EXPECT_EQ(folder.read_file(".ALPHA.ARE.lock"), std::to_string(::getpid()) + "\n");
    });
    keys.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    EXPECT_FALSE(folder.has_file(".ALPHA.ARE.lock")) << "the lock goes with the editor";
}

TEST_F(changes_by_others, the_lock_of_a_process_that_is_gone_is_ignored) {
    folder.write_file(".ALPHA.ARE.lock", std::to_string(ended_process()) + "\n");
    memory_console con;
    menu_script keys(con);
    keys.load(0);  // no question
    con.then([this] {
        EXPECT_TRUE(folder.has_file("ALPHA.QBK"));
        EXPECT_EQ(folder.read_file(".ALPHA.ARE.lock"), std::to_string(::getpid()) + "\n");
    });
    keys.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
}

}  // namespace
