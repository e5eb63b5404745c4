#include <gtest/gtest.h>

#include <string>

#include "map/map_text.h"
#include "model/room_class.h"
#include "platform/console.h"
#include "screen_text.h"
#include "walk_fixture.h"

namespace {

using map_test = walk_test;

const std::string legend = std::string(map_text_legend) + "\n";

// The gate hall's map: the north room behind the door, the store east (its door on the
// store's side), the way up to a room of another area marked on the hall.
const std::string gate_hall_map =
    "3001\n"
    " +\n"
    "3000^ -+-- 3002\n" +
    legend;

TEST_F(map_test, the_rooms_around_with_their_exits_and_doors) {
    std::vector<std::string> answers = walk({"map", "ma 1", "map 6", "e", "map"});
    EXPECT_EQ(answers[1], gate_hall_map);
    EXPECT_EQ(answers[2], gate_hall_map);
    EXPECT_EQ(answers[3], gate_hall_map);
    EXPECT_EQ(answers[5],
              "3001\n"
              " +\n"
              "3000^ -+-- 3002\n" +
                  legend);
}

TEST_F(map_test, a_depth_outside_one_to_six_is_refused) {
    for (const char* line : {"map 0", "map 7", "map x", "map 1 2", "map 12"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(answer(line), "Map depth must be a number from 1 to 6.\n");
    }
}

TEST_F(map_test, the_current_room_is_in_yellow) {
    bool checked = false;
    con.type("map");
    con.key(key_enter);
    con.then([&] {
        int row = find_on_screen("3000^ -+-- 3002");
        ASSERT_GT(row, 0) << screen_dump();
        EXPECT_EQ(screen_attrs(row, 1, 15), "eeeee7777777777") << screen_dump();
        EXPECT_EQ(screen_attrs(row - 2, 1, 4), "7777") << screen_dump();
        checked = true;
    });
    con.type("quit");
    con.key(key_enter);
    run_walk_through();
    EXPECT_TRUE(checked);
}

// A square of 15 x 15 rooms joined both ways: the map is cut to the screen around the
// builder, and without a depth it goes only as deep as fits whole.
TEST_F(map_test, a_large_area_fits_the_screen_around_the_builder) {
    clear_room_list();
    const int side = 15;
    auto vnum_at = [](int x, int y) { return (int16_t)(4000 + y * 100 / 4 + x); };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            room_class* room = new room_class(vnum_at(x, y));
            if (y > 0) room->exits[0].to_room = vnum_at(x, y - 1);
            if (x < side - 1) room->exits[1].to_room = vnum_at(x + 1, y);
            if (y < side - 1) room->exits[2].to_room = vnum_at(x, y + 1);
            if (x > 0) room->exits[3].to_room = vnum_at(x - 1, y);
        }
    std::vector<std::string> answers = walk({"goto 4182", "map", "map 6"});
    auto lines_of = [](const std::string& text) {
        std::vector<std::string> lines;
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    };
    // 4182 is x 7, y 7: the middle of the square.
    std::vector<std::string> fitted = lines_of(answers[2]);
    // Depth 3 is the deepest whose diamond of rooms fits seven cells across.
    ASSERT_EQ(fitted.size(), 7u * 2 - 1 + 1);
    EXPECT_EQ(fitted[0], "                                 4107");
    EXPECT_EQ(fitted[6], "4179 ----- 4180 ----- 4181 ----- 4182 ----- 4183 ----- 4184 ----- 4185");
    std::vector<std::string> cut = lines_of(answers[3]);
    ASSERT_EQ(cut.size(), 11u * 2 - 1 + 1);
    for (const std::string& line : cut) EXPECT_LE(line.size(), 79u) << line;
    // Six exits up from the middle, the diamond of rooms is three wide.
    EXPECT_EQ(cut[0], "                      4056 ----- 4057 ----- 4058");
    EXPECT_EQ(cut[10], "4179 ----- 4180 ----- 4181 ----- 4182 ----- 4183 ----- 4184 ----- 4185");
    EXPECT_EQ(cut.back(), map_text_legend);
}

}  // namespace
