// Undo and redo through the menus as a builder uses them: each action of the table is
// taken back and brought again, and the saved file proves the area each time.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/console.h"
#include "shell/main_menu_script.h"
#include "shell/program.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"
#include "ui/builder_actions.h"

namespace {

struct action_case {
    const char* what;
    bool in_walk;      // the action, and its undo and redo, in the walk-through
    const char* keys;  // from the menu of the area (or the walk's prompt)
    // How many exit lines ("D0" to "D5") the action adds to the file, where that shows
    // that it did all it should (both sides of a link); -1: not looked at.
    int exit_lines_added = -1;
};

// The exit lines of a saved area file.
int exit_lines(const std::string& file) {
    int count = 0;
    for (size_t at = file.find("\nD"); at != std::string::npos; at = file.find("\nD", at + 1))
        if (at + 3 < file.size() && file[at + 2] >= '0' && file[at + 2] <= '5' &&
            file[at + 3] == '\n')
            ++count;
    return count;
}

const action_case actions[] = {
    {"edit a mobile's level", false, "{Down}{Enter}{Down 2}{Enter}49{Enter}{Esc}{Esc}{Esc}"},
    {"delete a room with its resets", false, "{Down 3}{Enter}{Down 10}{Enter}*{Esc}{Esc}"},
    {"create an object", false, "{Down 2}{Enter}C1a new lamp\x1b{Esc}{Esc}{Esc}"},
    {"re-vnum", false, "{Down 8}{Enter}2113{Enter}V{Esc}{Esc}"},
    {"a shop deleted from its form", false, "{Down 7}{Enter}{Enter}*{Esc}{Esc}"},
    {"change the header", false, "{Enter}1The New Keep{Enter}{Esc}{Esc}"},
    {"rcreate in the walk-through", true, "rcreate south{Enter}", 2},
    {"dig in the walk-through", true, "dig south 1203{Enter}", 2},
    // West of the gate to the cellar's end, and "B" for the way back east.
    {"an exit made with its way back", false,
     "{Down 3}{Enter}{Enter}W11212{Enter}B{Enter}{Esc}{Esc}{Esc}{Esc}", 2},
};

class undo_redo : public editor_test, public ::testing::WithParamInterface<action_case> {
protected:
    undo_redo() { folder.add_source_file("data/KEEP.ARE"); }

    // Save, then note the file's bytes at that point of the run.
    void save_into(std::string& bytes) {
        menu.choose(save_line);
        con.then([this, &bytes] { bytes = folder.read_file("KEEP.ARE"); });
    }

    menu_script menu{con};
};

TEST_P(undo_redo, the_action_is_taken_back_and_brought_again_to_the_byte) {
    const action_case& action = GetParam();
    std::string before, after, undone, redone;
    menu.load(0);
    save_into(before);
    if (action.in_walk) {
        menu.choose(walk_line);
        queue_keys(con, action.keys);
        queue_keys(con, "quit{Enter}");
        save_into(after);
        menu.choose(walk_line);
        queue_keys(con, "undo{Enter}quit{Enter}");
        save_into(undone);
        menu.choose(walk_line);
        queue_keys(con, "redo{Enter}quit{Enter}");
        save_into(redone);
    } else {
        menu.choose(edit_line);
        queue_keys(con, action.keys);
        save_into(after);
        con.key(key_undo);
        save_into(undone);
        con.key(key_redo);
        save_into(redone);
    }
    menu.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    EXPECT_NE(after, before);
    if (action.exit_lines_added >= 0)
        EXPECT_EQ(exit_lines(after) - exit_lines(before), action.exit_lines_added);
    EXPECT_EQ(undone, before);
    EXPECT_EQ(redone, after);
}

TEST_F(undo_redo, the_list_screens_and_the_area_menu_take_the_keys_and_each_action_is_a_step) {
    std::string before, levelled, both, undone_in_list, redone_in_menu;
    menu.load(0);
    save_into(before);
    menu.choose(edit_line);
    queue_keys(con, "{Down}{Enter}{Down 2}{Enter}49{Enter}{Esc}{Esc}{Esc}");  // the cook's level
    save_into(levelled);
    menu.choose(edit_line);
    queue_keys(con, "{Down}{Enter}{Enter}41{Enter}{Esc}");  // the first mobile's level
    queue_keys(con, "{Esc}{Esc}");
    save_into(both);
    menu.choose(edit_line);
    queue_keys(con, "{Down}{Enter}");
    con.key(key_undo);  // in the mobile list: the first mobile's level goes
    queue_keys(con, "{Esc}{Esc}");
    save_into(undone_in_list);
    menu.choose(edit_line);
    con.key(key_redo);  // in the area menu
    queue_keys(con, "{Esc}");
    save_into(redone_in_menu);
    menu.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    EXPECT_NE(levelled, before);
    EXPECT_NE(both, levelled);
    EXPECT_EQ(undone_in_list, levelled);
    EXPECT_EQ(redone_in_menu, both);
}

TEST_F(undo_redo, the_walk_through_says_what_was_undone_and_undo_is_typed_whole) {
    std::string transcript;
    stdout_set_recorder(&transcript);
    menu.load(0);
    menu.choose(walk_line);
    queue_keys(con, "undo{Enter}rcreate south{Enter}und{Enter}undo{Enter}redo{Enter}redo{Enter}");
    queue_keys(con, "quit{Enter}");
    menu.exit_program();
    con.key('N');  // not saved
    EXPECT_EQ(run_program(), 0);
    stdout_set_recorder(nullptr);
    EXPECT_TRUE(con.script_done());
    for (const char* line :
         {"> undo\nNothing to Undo.\n", "> und\nHuh?\n", "> undo\nUndid: rcreate south\n",
          "> redo\nRedid: rcreate south\n", "> redo\nNothing to Redo.\n"})
        EXPECT_NE(transcript.find(line), std::string::npos) << line << "\n" << transcript;
}

INSTANTIATE_TEST_SUITE_P(actions, undo_redo, ::testing::ValuesIn(actions),
                         [](const ::testing::TestParamInfo<action_case>& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
