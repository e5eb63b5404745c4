/*
 * Runs the room pickers on an in-memory console with scripted keys, then checks the vnum returned
 * and the cells drawn. Two titled rooms made by the fixture are what the lists offer. Keys are
 * queued before a picker is called, because the call reads them while it runs.
 */
#include "pickers/room_pickers.h"

#include <gtest/gtest.h>

#include "base/owned_string.h"
#include "model/room_class.h"
#include "support/editor_fixture.h"
#include "support/screen_text.h"
#include "support/typing_clock.h"

namespace {

class room_pickers : public editor_test {
protected:
    void SetUp() override {
        // Made in the reverse of the order expected on screen, where 3000 is on row 9 and 3001 on
        // row 10, so a list in order of creation would fail.
        replace_string((new room_class(int16_t{3001}))->title, "The gate");
        replace_string((new room_class(int16_t{3000}))->title, "The yard");
    }
};

TEST_F(room_pickers, list_the_titles_framed_in_green_and_give_the_chosen_vnum) {
    con.extended(scan_down);
    con.key(key_enter);
    EXPECT_EQ(pick_room(3000, false), 3001);
    memory_console session;
    EXPECT_TRUE(session.run_until_keys_run_out([] { pick_room(3000, true); }));
    EXPECT_EQ(screen_text(9, 23, 39), "#3000: The yard  ") << screen_dump();
    EXPECT_EQ(screen_text(10, 23, 39), "#3001: The gate  ") << screen_dump();
    EXPECT_EQ(screen_attrs(6, 21, 59), std::string(39, '2'));
}

TEST_F(room_pickers, digits_that_match_no_room_are_chosen_only_by_the_picker_that_allows_it) {
    test_typing_clock clock;
    const struct {
        const char* name;
        int16_t (*pick)(int16_t current, bool offer_none);
        const char* keys;
        int16_t chosen;
    } cases[] = {
        {"another area's room", pick_room_or_typed, "1201\r", 1201},
        {"a prefix of a room's vnum", pick_room_or_typed, "300\r", 3000},
        {"forgotten", pick_room_or_typed, "1201~\r", 3001},
        {"no vnum", pick_room_or_typed, "0\r", 3001},
        {"only this area's rooms", pick_room, "1201\r", 3001},
    };
    // With 3001 current, "300" moves to the match 3000 and Enter takes that room, not the number
    // 300. The ~ is a pause after which the typed 1201 no longer counts, so Enter keeps 3001.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        queue_keys_with_pauses(con, c.keys);
        EXPECT_EQ(c.pick(3001, true), c.chosen);
    }
}

TEST_F(room_pickers, a_reference_shows_the_title) {
    print_room_ref(3001, 10, 3, 30, 15);
    EXPECT_EQ(screen_text(3, 10, 30), "#3001: The gate      ");
}

}  // namespace
