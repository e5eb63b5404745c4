/*
 * Runs the find prompt and the list of found records against an area loaded from text, steered by
 * scripted keys. A test queues its keys first, then runs a screen, then reads the display or the
 * global record lists. Where the script ends inside an editor or list, run_until_keys_run_out
 * stops there, so the display can still be read. Where a screen is run directly, the script must
 * itself leave it, and script_done then shows that no key was left over.
 */
#include "editors/find_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/extra_desc_editor.h"
#include "editors/reset_group_editor.h"
#include "model/area_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "support/area_file_loading.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/message_window.h"
#include "support/screen_text.h"
#include "support/where_used_area.h"

namespace {

class find_screen : public editor_test {
protected:
    // Googletest builds the fixture anew for each test, so a record deleted by one test is loaded
    // again for the next.
    find_screen() { load_area_text(area, where_used_area); }

    // The search runs at each call, so a second call in the same test starts from the records as
    // the first run left them.
    list_screen<found_entry> results(const std::string& query) {
        return found_list_descriptor(area, query, find_records(query));
    }
    // The lines of the results window, from its first row, without trailing blanks.
    static std::vector<std::string> shown_lines() {
        std::vector<std::string> lines;
        for (int row = 6; row <= 19; ++row) {
            std::string line = screen_text(row, 3, 78);
            // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
            // line is erased and the row is skipped.
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }

    area_class area;
};

TEST_F(find_screen, enter_on_each_use_of_the_object_opens_the_editor_its_list_screen_opens) {
    const struct {
        // Steps down from the first result; for 0 the script "{Down 0}" must queue no key at all.
        int line;
        const char* shown;  // a text only that editor shows
    } cases[] = {
        {0, "Vnum: 1205"}, {1, "*. Delete this Equipment Reset"}, {2, "*. Delete this Give Reset"},
        {3, "To Room:"},  // and below: the form of the O reset, not of the M reset
        {4, "To Object:"}, {5, "1. To Room: #1202: The Yard"},  // the exit form
        {6, "Vnum: 1206"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        queue_keys(con, "{Down " + std::to_string(c.line) + "}\r");
        EXPECT_TRUE(con.run_until_keys_run_out([&] { run_list_screen(results("1205")); }));
        // find_on_screen gives the row of the text, or 0 when it is nowhere on the display.
        EXPECT_NE(find_on_screen(c.shown), 0) << screen_dump();
    }
    // The exit form is the one of the exit north.
    queue_keys(con, "{Down 5}\r");
    EXPECT_TRUE(con.run_until_keys_run_out([&] { run_list_screen(results("1205")); }));
    EXPECT_NE(find_on_screen("NORTH"), 0) << screen_dump();
}

TEST_F(find_screen, the_results_are_found_again_after_an_editor_and_esc_goes_back) {
    queue_keys(con, "{Down 3}\r*");  // the O reset, deleted in its editor
    EXPECT_TRUE(con.run_until_keys_run_out([&] { run_list_screen(results("1205")); }));
    EXPECT_EQ(shown_lines(),
              (std::vector<std::string>{
                  "#1205 Object: an iron key",
                  "#1205 Object: an iron key - worn by reset E on #1210 a stern guard",
                  "#1205 Object: an iron key - sold by reset G in the shop of #1211 the smith",
                  "#1205 Object: an iron key - put by reset P in #1206 a wooden chest",
                  "#1205 Object: an iron key - key of the exit north of #1201 The Forge",
                  "#1205 Object: an iron key - key of the container #1206 a wooden chest",
              }))
        << screen_dump();
    // The head of the global list is now the reset of object 1206, so the record itself is gone
    // and not just its line.
    EXPECT_EQ(obj_reset_list->argument1, 1206);

    // The same keys now hit another record: with the O reset gone, the fourth line is the P reset.
    // Esc must then end the list by itself, as this run is not cut short.
    queue_keys(con, "{Down 3}\r*\x1b");
    run_list_screen(results("1205"));
    EXPECT_TRUE(con.script_done());
}

TEST_F(find_screen, a_find_opened_from_the_results_leaves_them_found_again) {
    const list_screen_find_set find([this] { find_anything(area); });
    // The inner find deletes the O reset; the outer list must not show it any more.
    queue_keys(con, "/1205\r{Down 3}\r*\x1b");
    EXPECT_TRUE(con.run_until_keys_run_out([&] { run_list_screen(results("1205")); }));
    EXPECT_EQ(shown_lines().size(), 6u) << screen_dump();
    EXPECT_EQ(find_on_screen("loaded by reset O"), 0) << screen_dump();
}

TEST_F(find_screen, the_lists_of_a_records_own_parts_do_not_offer_the_find) {
    const list_screen_find_set find([this] { find_anything(area); });
    room_class* forge = find_room(1201);
    queue_keys(con, "/\x06");
    EXPECT_TRUE(con.run_until_keys_run_out(
        [&] { edit_extra_descriptions(forge->extra_descriptions, room_colours); }));
    EXPECT_EQ(find_on_screen("Find:"), 0) << screen_dump();
    // Shows that the list was really open, so the missing prompt is not due to an empty display.
    EXPECT_NE(find_on_screen("Press 'C' to Add an Extra Description"), 0) << screen_dump();

    queue_keys(con, "/");
    EXPECT_TRUE(con.run_until_keys_run_out([&] { edit_reset_group(*mob_reset_list, 'E'); }));
    EXPECT_EQ(find_on_screen("Find:"), 0) << screen_dump();
}

TEST_F(find_screen, the_prompt_asks_in_the_area_menu_colours_and_nothing_found_says_so) {
    queue_keys(con, "dragon");
    EXPECT_TRUE(con.run_until_keys_run_out([&] { find_anything(area); }));
    EXPECT_EQ(screen_text(12, 20, 32), "Find: dragon ");
    // One digit for each cell: columns 20 to 24 hold the five characters of "Find:", all in colour
    // 7.
    EXPECT_EQ(screen_attrs(12, 20, 24), "77777");
    EXPECT_EQ(screen_attrs(10, 18, 18), "5");  // the frame

    queue_keys(con, "dragon\r");
    expect_message(con, "\n            Nothing Found.");
    queue_keys(con, " ");
    EXPECT_FALSE(find_anything(area));
    EXPECT_TRUE(con.script_done());
}

TEST_F(find_screen, a_found_line_opened_tells_the_menu_that_the_area_may_have_changed) {
    // The second Enter opens the first result, one Esc leaves its editor and the other the
    // results. Nothing was edited, yet the answer is true: opening a line is enough.
    queue_keys(con, "walls\r\r\x1b\x1b");
    EXPECT_TRUE(find_anything(area));
    queue_keys(con, "walls\r\x1b");
    EXPECT_FALSE(find_anything(area));
    queue_keys(con, "\r");  // a blank text finds nothing and says nothing
    EXPECT_FALSE(find_anything(area));
    EXPECT_TRUE(con.script_done());
}

}  // namespace
