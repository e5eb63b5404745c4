/*
 * Drives the record pickers and the reference printers on an in-memory console, then checks the
 * number returned or the characters and colours left on the screen. Keys are queued before the
 * picker is called, because it takes its input from them while it runs. The records live in global
 * lists that a new record joins by itself, so tests make them with new and the fixture empties the
 * lists afterwards.
 */
#include "io/record_pickers.h"

#include <gtest/gtest.h>

#include "mobs/mob_class.h"
#include "objects/obj_class.h"
#include "platform/memory_console.h"
#include "rooms/room_class.h"
#include "support/screen_text.h"
#include "ui/owned_string.h"

namespace {

// Rooms in list order with the given vnums and titles "Room <vnum>".
void make_rooms(std::initializer_list<int16_t> vnums) {
    std::vector<int16_t> in_order(vnums);
    // Made from last to first, since a new room goes to the front of the list: for {3000, 3001}
    // room 3001 is made first and 3000 ends up at the head.
    for (auto it = in_order.rbegin(); it != in_order.rend(); ++it) {
        room_class* room = new room_class(*it);
        room->title = copy_string("Room " + std::to_string(*it));
    }
}

class RecordPickers : public ::testing::Test {
protected:
    // The lists outlive the fixture, so records left here would turn up in the next test's
    // pickers.
    void TearDown() override {
        clear_room_list();
        clear_mob_list();
        clear_obj_list();
    }
    memory_console con;
};

// The line of the pick list (0-based) shown in the highlight colour 15.
int highlighted_row_line() {
    for (int row = 8; row <= 18; ++row)
        if (screen_attrs(row, 23, 58) == std::string(36, 'f')) return row - 8;
    return -1;
}

TEST_F(RecordPickers, OpensOnTheCurrentRecord) {
    make_rooms({3000, 3001, 3002, 3003});
    struct {
        int16_t current;
        bool offer_none;
        int line;
    } cases[] = {{3002, false, 2}, {3002, true, 3}, {4000, false, 0}, {4000, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " none=" << c.offer_none);
        memory_console session;
        // No key is queued, so the run ends when the picker first waits for one and the screen
        // still shows how it opened.
        EXPECT_TRUE(session.run_until_keys_run_out([&] { pick_room(c.current, c.offer_none); }));
        EXPECT_EQ(highlighted_row_line(), c.line) << screen_dump();
    }
    memory_console session;
    EXPECT_TRUE(session.run_until_keys_run_out([] { pick_room(3000, true); }));
    EXPECT_EQ(screen_text(8, 23, 28), "(None)");
    EXPECT_EQ(screen_text(9, 23, 39), "#3000: Room 3000 ");
    EXPECT_EQ(screen_attrs(6, 21, 59), std::string(39, '2')) << "room pickers are framed in green";
}

TEST_F(RecordPickers, ResultsMapToVnums) {
    make_rooms({3000, 3001, 3002});
    // 77 is no room here, so the highlight starts on the first line. With "(None)" offered, three
    // downs pass 3000 and 3001 and reach 3002, while Enter at once gives -1. Escape and C hand
    // back the 77 passed in.
    struct {
        bool offer_none;
        int downs;
        int last_key;
        int16_t expected;
    } cases[] = {
        {false, 1, key_enter, 3001}, {true, 0, key_enter, -1},  {true, 3, key_enter, 3002},
        {false, 0, key_escape, 77},  {true, 2, key_escape, 77}, {false, 0, 'C', 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "downs=" << c.downs << " none=" << c.offer_none);
        memory_console session;
        for (int i = 0; i < c.downs; ++i) session.extended(scan_down);
        session.key(c.last_key);
        EXPECT_EQ(pick_room(77, c.offer_none), c.expected);
    }
}

TEST_F(RecordPickers, MobilePickerWithCaptionGivesMinusOneForEscAndCreate) {
    mob_class* mob = new mob_class(int16_t{700});
    mob->short_description = copy_string("the keeper");
    // Room 700's number is current here, yet leaving gives -1; pick_room without a caption gives
    // the current number back instead.
    for (int key : {(int)key_escape, (int)'C', (int)'c'}) {
        SCOPED_TRACE(key);
        memory_console session;
        session.key(key);
        EXPECT_EQ(pick_mobile(700, false, "Pick a Shopkeeper", 8), -1);
    }
    memory_console session;
    EXPECT_TRUE(
        session.run_until_keys_run_out([] { pick_mobile(700, false, "Pick a Shopkeeper", 8); }));
    EXPECT_EQ(screen_text(21, 30, 46), "Pick a Shopkeeper") << screen_dump();
    EXPECT_EQ(screen_text(8, 23, 39), "#700: the keeper ") << screen_dump();
}

TEST_F(RecordPickers, EmptyListKeepsTheCurrentNumber) {
    con.key(key_enter);
    EXPECT_EQ(pick_object(42, false), 42);
}

TEST_F(RecordPickers, LongListsAreNotCutByTheWorkBuffer) {
    // Made downwards so that the list runs from 1 to 5000 and the current room is its last line.
    // Were the list cut short, that line would be missing and Enter would return another room.
    for (int v = 5000; v >= 1; --v) new room_class(static_cast<int16_t>(v));
    con.extended(scan_page_down);  // from the last line: stays there
    con.key(key_enter);
    EXPECT_EQ(pick_room(5000, false), 5000);
}

TEST_F(RecordPickers, ReferencePrinters) {
    make_rooms({5});
    // A room without a title still prints its number, as "#6: "; "(Unknown)" is kept for numbers
    // that no record has.
    room_class* untitled = new room_class(int16_t{6});
    (void)untitled;
    obj_class* obj = new obj_class(int16_t{9});
    obj->short_description = copy_string("a lamp");
    struct {
        void (*print)(int16_t, int, int, int, int);
        int16_t number;
        const char* shown;
    } cases[] = {
        {print_room_ref, 5, "#5: Room 5"},      {print_room_ref, 6, "#6: "},
        {print_room_ref, 7, "#7: (Unknown)"},   {print_room_ref, 0, "(None)"},
        {print_room_ref, -1, "(None)"},         {print_object_ref, 9, "#9: a lamp"},
        {print_mobile_ref, 9, "#9: (Unknown)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        c.print(c.number, 10, 3, 40, 15);
        std::string expected = c.shown;
        // The printer owns columns 10 to 40, which is 31 cells: what the text leaves over must be
        // blank and in the same colour.
        expected.resize(31, ' ');
        EXPECT_EQ(screen_text(3, 10, 40), expected);
        EXPECT_EQ(screen_attrs(3, 10, 40), std::string(31, 'f'));
    }
}

}  // namespace
