#include "menus/area_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "model/area_class.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/message_window.h"
#include "support/screen_text.h"

namespace {

class area_menu : public editor_test {
protected:
    area_menu() {
        area.area_number = 5;
        replace_string(area.file_name, "KEEP.ARE");
    }
    area_class area;
};

TEST_F(area_menu, each_line_opens_its_screen_and_the_menu_comes_back_on_it) {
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
        con.then([text] { EXPECT_NE(find_on_screen(text), 0) << text << "\n" << screen_dump(); });
        // Esc leaves the screen; the menu's highlight is still on its line, so Down moves on
        // (from the last line round to the first).
        queue_keys(con, "{Esc}{Down}{Enter}");
    }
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

}  // namespace
