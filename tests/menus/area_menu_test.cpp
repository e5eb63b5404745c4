/*
 * Runs edit_area() on scripted keys and looks at the screen between them. The script is queued in
 * full before the call, and the checks given to con.then() run inside it, at their place among the
 * keys. Scripts therefore have to end with enough Esc keys to close what is open and then the menu
 * itself, or edit_area() would not return to the test.
 */
#include "menus/area_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "editors/find_screen.h"
#include "model/area_class.h"
#include "support/area_file_loading.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/message_window.h"
#include "support/screen_text.h"
#include "support/where_used_area.h"
#include "ui/list_screen.h"

namespace {

class area_menu : public editor_test {
protected:
    // Gives the area a number, since with -1 the menu shows just its notice.
    area_menu() {
        area.area_number = 5;
        replace_string(area.file_name, "KEEP.ARE");
    }
    area_class area;
};

TEST_F(area_menu, each_line_opens_its_screen_and_the_menu_comes_back_on_it) {
    // Listed in the order of the menu's lines, because the loop below reaches them by going one
    // line down each time.
    const char* shown[] = {"Area Name:",
                           "Press 'C' to Create a Mobile",
                           "Press 'C' to Create a Object",
                           "Press 'C' to Create a Room",
                           "Press 'C' to Create a Mob Reset",
                           "Press 'C' to Create an Object Reset",
                           "Press 'C' to Create a Put Reset",
                           "Press 'C' to Create a Shop",
                           "Re-Vnum Area"};
    con.key(key_enter);
    for (const char* text : shown) {
        // text is captured by value, as the check runs later, inside edit_area(), when the loop
        // variable is gone.
        con.then([text] { EXPECT_NE(find_on_screen(text), 0) << text << "\n" << screen_dump(); });
        // Esc leaves the screen; the menu's highlight is still on its line, so Down moves on
        // (from the last line round to the first).
        queue_keys(con, "{Esc}{Down}{Enter}");
    }
    // The last pass sent Down from the ninth line, so the Enter after it opened the first screen
    // again. The two Esc keys below close that screen and the menu.
    con.then([] { EXPECT_NE(find_on_screen("Area Name:"), 0) << screen_dump(); });
    queue_keys(con, "{Esc}{Esc}");
    edit_area(area);
    EXPECT_TRUE(con.script_done());
}

TEST_F(area_menu, without_an_area_only_its_notice_is_shown) {
    area.area_number = -1;
    expect_message(con, "\n      No Area Created or Loaded.");
    con.key(key_enter);
    edit_area(area);
    EXPECT_TRUE(con.script_done());
}

TEST_F(area_menu, ctrl_f_and_slash_open_the_find_and_the_menu_comes_back) {
    load_area_text(area, where_used_area);
    // Two steps down from the first line put the highlight on the third, the objects; \x06 is
    // Ctrl-F.
    queue_keys(con, "{Down 2}\x06");
    con.then([] { EXPECT_NE(find_on_screen("Find:"), 0) << screen_dump(); });
    queue_keys(con, "1206\r");
    con.then([] {
        EXPECT_NE(find_on_screen("#1206 Object: a wooden chest - filled by reset P with"), 0)
            << screen_dump();
    });
    // Esc closes the find's result, and '/' has to open the find from the menu just as Ctrl-F did.
    queue_keys(con, "\x1b/");
    con.then([] { EXPECT_NE(find_on_screen("Find:"), 0) << screen_dump(); });
    queue_keys(con, "\r");  // a blank text: back to the menu, still on its line
    // Opens the highlighted line. The object screen appearing proves that neither find moved the
    // highlight.
    queue_keys(con, "\r");
    con.then([] { EXPECT_NE(find_on_screen("Press 'C' to Create a Object"), 0) << screen_dump(); });
    queue_keys(con, "\x1b\x1b");
    edit_area(area);
    EXPECT_TRUE(con.script_done());
}

TEST_F(area_menu, a_list_screen_opens_the_find_that_the_program_sets) {
    load_area_text(area, where_used_area);
    // The function searches the fixture's own area, the same one that edit_area() is given below.
    const list_screen_find_set find([this] { find_anything(area); });
    queue_keys(con, "{Down}\r/guard\r");
    con.then([] {
        EXPECT_NE(find_on_screen("#1210 Mobile: a stern guard - keywords match"), 0)
            << screen_dump();
    });
    // A single Esc leads from the find to the mobile list it was opened from, not to the menu; two
    // more are needed to leave.
    queue_keys(con, "\x1b");
    con.then([] { EXPECT_NE(find_on_screen("Press 'C' to Create a Mobile"), 0) << screen_dump(); });
    queue_keys(con, "\x1b\x1b");
    edit_area(area);
    EXPECT_TRUE(con.script_done());
}

}  // namespace
