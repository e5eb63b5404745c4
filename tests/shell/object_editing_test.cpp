#include <gtest/gtest.h>

#include <string>

#include "shell/main_menu_script.h"
#include "shell/program.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/parse_error_catcher.h"
#include "support/screen_text.h"

namespace {

// An area of one room and one chest, written as the editor writes it, with the chest's
// entry left to the test.
std::string area_with(const std::string& chest) {
    return "\n#AREA { 1 50} Wren     Chests~  F 0\n\n\n#MOBILES\n#0\n\n\n#OBJECTS\n" + chest +
           "#0\n\n\n#ROOMS\n#1200\nA Room~\nYou see an empty room.\n~\n12 0 1\nS\n#0\n\n\n"
           "#RESETS\nS\n\n\n#SHOPS\n0\n\n\n#SPECIALS\nS\n\n#RSPECS\nS\n\n#TRIGGERS\nS\n\n#$\n\n";
}

const char* const chest_head =
    "#1201\nchest~\na wooden chest~\nA wooden chest stands here.~\n~\n15 0 1\n";

class object_editing : public editor_test {
protected:
};

// The chest's values, its apply and a new extra description changed through the menus
// reach the saved file, and nothing else in it changes.
TEST_F(object_editing, values_an_apply_and_an_extra_description_are_saved) {
    folder.write_file("CHESTS.ARE",
                      area_with(std::string(chest_head) +
                                "50 0 0 0\n20 100 0\nA\n1 2\nE\nchest~\nIt is old.\n~\n"));
    menu_script menu(con);
    menu.load(0);
    menu.choose(edit_line);
    queue_keys(con,
               "{Down 2}\r"                           // Edit Objects
               "\r"                                   // the chest
               "8180\r2{Esc}"                         // maximum weight 80, closeable
               "9\r2-3\r{Esc}{Esc}"                   // Strength by -3
               "0C1lid{Esc}2The lid is carved.{Esc}"  // a new extra description
               "{Esc}{Esc}"                           // its window, its list
               "{Esc}{Esc}{Esc}");                    // the form, the list, the menu
    menu.choose(save_line);
    menu.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done()) << screen_dump();

    EXPECT_EQ(folder.read_file("CHESTS.ARE"),
              area_with(std::string(chest_head) +
                        "80 1 0 0\n20 100 0\nA\n1 -3\nE\nchest~\nIt is old.\n~\n"
                        "E\nlid~\nThe lid is carved.\n~\n"));
}

}  // namespace
