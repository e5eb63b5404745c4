/*
 * Plays scripted keys through the other_options window and checks the area afterwards. Keys,
 * expected messages and screen checks are queued first, in the order they must happen;
 * other_options then runs until Esc lets it return, and script_done shows whether the whole queue
 * was used.
 */
#include "menus/other_options.h"

#include <gtest/gtest.h>

#include "base/owned_string.h"
#include "model/area_class.h"
#include "model/mob_class.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/message_window.h"
#include "support/screen_text.h"

namespace {

class other_options_window : public editor_test {
protected:
    area_class area;
};

TEST_F(other_options_window, rotate_is_not_provided_and_changes_nothing) {
    replace_string(area.file_name, "KEEP.ARE");
    con.key('3');
    expect_message(con, "\n        Coming in Next Version.");
    con.key(key_enter);
    // Columns 44 to 57 are 14 cells: the 8 characters of KEEP.ARE and 6 spaces.
    con.then([] { EXPECT_EQ(screen_text(12, 44, 57), "KEEP.ARE      ") << screen_dump(); });
    con.key(key_escape);
    other_options(area);
    EXPECT_TRUE(con.script_done());
    EXPECT_STREQ(area.file_name, "KEEP.ARE");
}

TEST_F(other_options_window, the_window_stays_until_the_area_has_a_valid_file_name) {
    replace_string(area.file_name, "KEEP.ARE");
    con.key('1');
    con.type("a/b\r");  // refused: the area is left without a file name
    // Esc cannot close the window while the name is missing; the message comes instead, and key 1
    // is needed again.
    queue_keys(con, "{Enter}{Esc}");
    expect_message(con, "\n   You Must Choose a Valid Filename.");
    con.key(key_enter);
    con.key('1');
    con.type("hall\r");
    con.key(key_escape);
    other_options(area);
    EXPECT_TRUE(con.script_done());
    EXPECT_STREQ(area.file_name, "HALL.ARE");
}

TEST_F(other_options_window, re_vnum_opens_from_it_and_returns_to_it) {
    replace_string(area.file_name, "KEEP.ARE");
    area.area_number = 3;
    mob_class* mob = new mob_class(static_cast<int16_t>(305));
    con.key('2');
    con.key('1');
    con.type("4\r");
    // The area has the single hundred 3, so V rewrites without a warning to answer: 305 becomes 4
    // * 100 + 5 = 405.
    con.key('V');
    con.then([] { EXPECT_NE(find_on_screen("Change Filename:"), 0) << screen_dump(); });
    con.key(key_escape);
    other_options(area);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(mob->vnum, 405);
}

}  // namespace
