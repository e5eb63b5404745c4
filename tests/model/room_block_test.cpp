/*
 * Reads room entries from text and writes them back, comparing the result with the expected form.
 * The reader fills room_list until it meets "#0", and rooms_written turns that list into text
 * again. The two texts often differ, because the writer puts exits in direction order, works out
 * the area number anew and gives descriptions a closing newline. Since the list is shared, cases
 * within one test reset the editing state before they read.
 */
#include <gtest/gtest.h>

#include "base/owned_string.h"
#include "format/read_context.h"
#include "support/area_records_fixture.h"
#include "support/parse_error_catcher.h"

namespace {

// The file member is what is read, including the "#0" that ends the block; written is the normal
// form expected back, without that marker.
struct round_trip_case {
    const char* name;
    std::string file;
    std::string written;
};

using room_block = area_records_test;

TEST_F(room_block, reads_and_writes_entries_in_their_own_form) {
    // The area number in the file is ignored: vnum 1250 gives 1250 / 100 = 12 in place of 99, and
    // -250 gives -2. Flags 1|8 are summed to 9. A description is written with a newline before its
    // "~", so "D~" becomes "D", newline, "~", while a text that already ended in one newline does
    // not gain a second.
    const round_trip_case cases[] = {
        {"area number from the vnum, flags as a sum",
         "#1250\nThe Hall~\nA long hall.\nWith two lines.\n~\n99 1|8 3\nS\n#0\n",
         "#1250\nThe Hall~\nA long hall.\nWith two lines.\n~\n12 9 3\nS\n"},
        {"negative vnum truncates toward zero and does not end the block",
         "#-250\nDeep~\n~\n0 0 0\nS\n#0\n", "#-250\nDeep~\n\n~\n-2 0 0\nS\n"},
        {"all 32 flag bits", "#1\nT~\nD~\n0 4294967295 1\nS\n#0\n",
         "#1\nT~\nD\n~\n0 4294967295 1\nS\n"},
        {"exits in direction order, an exit leading nowhere kept for its description",
         "#300\nT~\nD~\n3 0 1\nD4\nA ladder.\n~\nladder~\n1 301 302\nD2\n~\n~\n0 0 0\nS\n#0\n",
         "#300\nT~\nD\n~\n3 0 1\nD2\n\n~\n~\n0 0 0\nD4\nA ladder.\n~\nladder~\n1 301 302\nS\n"},
        {"a door name names the last exit read; one before any exit is dropped",
         "#300\nT~\nD~\n3 0 1\nO\nlost~\nD2\n~\ngate~\n1 0 301\nD4\n~\nhatch~\n2 0 "
         "302\nO\ntrapdoor~\nS\n#0\n",
         "#300\nT~\nD\n~\n3 0 1\nD2\n\n~\ngate~\n1 0 301\nD4\n\n~\nhatch~\n2 0 "
         "302\nO\ntrapdoor~\nS\n"},
        {"a second exit of a direction replaces the first",
         "#300\nT~\nD~\n3 0 1\nD1\nfirst~\nold~\n1 2 3\nD1\nsecond~\nnew~\n0 0 4\nS\n#0\n",
         "#300\nT~\nD\n~\n3 0 1\nD1\nsecond\n~\nnew~\n0 0 4\nS\n"},
        {"extra descriptions in file order after the exits, empty keywords kept",
         "#300\nT~\nD~\n3 0 1\nE\nsign~\nIt reads: keep out.\n~\nD0\n~\n~\n0 0 "
         "5\nE\n~\nNothing.\n~\nS\n#0\n",
         "#300\nT~\nD\n~\n3 0 1\nD0\n\n~\n~\n0 0 5\nE\nsign~\nIt reads: keep "
         "out.\n~\nE\n~\nNothing.\n~\nS\n"},
        {"bytes 128 to 255 pass through", "#7\nCaf\xe9 \xb0\xff~\n\x80\xfe~\n0 0 1\nS\n#0\n",
         "#7\nCaf\xe9 \xb0\xff~\n\x80\xfe\n~\n0 0 1\nS\n"},
    };
    for (const round_trip_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the rooms of the case before would still be in the list and would be
        // written as well.
        reset_editing_state();
        read_text(read_rooms_block, c.file);
        EXPECT_EQ(rooms_written(), c.written);
    }
}

TEST_F(room_block, end_marker_alone_adds_no_room) {
    read_text(read_rooms_block, "#0\n");
    EXPECT_EQ(room_list, nullptr);
}

TEST_F(room_block, rooms_stand_in_reverse_file_order_and_reading_stops_at_the_end_marker) {
    // The text goes on after "#0" to show that the reader stops there: the next byte it leaves is
    // the newline, and "#AREA" is not touched.
    text_file f_bytes("#10\nA~\n~\n0 0 1\nS\n#11\nB~\n~\n0 0 1\nS\n#0\n#AREA");
    read_context f(f_bytes);
    read_rooms_block(&f, current_records);
    ASSERT_NE(room_list, nullptr);
    EXPECT_EQ(room_list->vnum, 11);
    ASSERT_NE(room_list->next, nullptr);
    EXPECT_EQ(room_list->next->vnum, 10);
    EXPECT_EQ(room_list->next->next, nullptr);
    EXPECT_EQ(f.get(), '\n');  // the rest of the file is the block loop's
}

TEST_F(room_block, empty_strings_read_as_empty_not_none) {
    // A lone "~" must give an allocated empty string. Null is kept for texts that were never set,
    // as in a newly made room.
    read_text(read_rooms_block, "#10\n~\n~\n0 0 1\nD0\n~\n~\n0 0 0\nO\n~\nS\n#0\n");
    ASSERT_NE(room_list, nullptr);
    const room_exit& exit = room_list->exits[0];
    for (const char* text : {room_list->title, room_list->description, exit.direction_description,
                             exit.door_keywords, exit.door_name}) {
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, "");
    }
}

TEST_F(room_block, strings_longer_than_the_work_buffer_survive_whole) {
    std::string description;
    // Each line is 7 bytes, so the loop stops after 2858 lines with 20006 bytes. The varying byte
    // runs from 128 to 255 and so can never be the "~" that ends a string.
    for (int i = 0; description.size() < 20000; ++i)
        description += std::string("line ") + static_cast<char>(128 + i % 128) + "\n";
    // The last newline is removed because the entry below adds its own before the "~"; with both,
    // the text read and the text compared would have one line more.
    description.pop_back();
    std::string title(13000, 'x');
    std::string entry = "#5\n" + title + "~\n" + description + "\n~\n0 0 1\nS\n";
    read_text(read_rooms_block, entry + "#0\n");
    EXPECT_EQ(rooms_written(), entry);
}

TEST_F(room_block, exits_without_destination_or_description_are_not_written) {
    // Exit 0 has keywords, a key and a door name, yet is left out, as it has neither a destination
    // nor a description. Either one is enough: exit 1 is written for its description alone and
    // exit 3 for its destination alone. The numbers "1 0 1" are 120 / 100, no flags and the
    // default sector.
    room_class* room = new room_class(int16_t{120});
    room_exit& unwritten = room->exits[0];
    unwritten.door_keywords = copy_string("door");
    unwritten.key = 7;
    unwritten.door_name = copy_string("oak door");
    room->exits[1].direction_description = copy_string("A view.");
    room->exits[3].to_room = 5;
    EXPECT_EQ(rooms_written(),
              "#120\n~\n\n~\n1 0 1\nD1\nA view.\n~\n~\n0 0 0\nD3\n\n~\n~\n0 0 5\nS\n");
}

// The line member is the expected line_number at the error, which counts the newlines read so far
// and starts at 0.
struct error_case {
    const char* name;
    std::string file;
    std::string message;
    int line;
};

TEST_F(room_block, malformed_entries_end_with_the_readers_message) {
    const std::string head = "#10\nT~\nD~\n0 0 1\n";
    // A string cut off by the end of the file is not reported by itself; the message comes from
    // whatever is read next. After a title, description or exit text that is a number, so "Integer
    // Expected" appears. After a door name or an extra description it is the next room letter, so
    // the letter message appears instead.
    const error_case cases[] = {
        {"no # before the vnum", "10\n", "'#' Expected(Looking for Room Vnum", 0},
        {"direction 6", head + "D6\n~\n~\n0 0 0\n", "Door Number Out of Range", 4},
        {"direction -1", head + "D-1\n", "Door Number Out of Range", 4},
        {"unknown letter", head + "\nX\n", "Unknown Room Letter(Looking for 'D', 'O' or 'E')", 5},
        {"lower-case letter", head + "d0\n", "Unknown Room Letter(Looking for 'D', 'O' or 'E')", 4},
        {"bad flags", "#10\nT~\nD~\n0 -1 1\n", "Flag Value Expected", 3},
        {"end of file before the vnum", "", "'#' Expected(Looking for Room Vnum", 0},
        {"end of file after a room", head + "S\n", "'#' Expected(Looking for Room Vnum", 5},
        {"end of file inside the title", "#10\nT", "Integer Expected", 1},
        {"end of file inside the description", "#10\nT~\nlong\ntext", "Integer Expected", 3},
        {"end of file among the letters", head, "Unknown Room Letter(Looking for 'D', 'O' or 'E')",
         4},
        {"end of file inside an exit", head + "D2\nsteps\n", "Integer Expected", 6},
        {"end of file inside a door name", head + "D2\n~\n~\n0 0 0\nO\nga",
         "Unknown Room Letter(Looking for 'D', 'O' or 'E')", 9},
        {"end of file inside an extra description", head + "E\nsign~\ntext",
         "Unknown Room Letter(Looking for 'D', 'O' or 'E')", 6},
    };
    for (const error_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_editing_state();
        expect_parse_error([&] { read_text(read_rooms_block, c.file); }, c.message, c.line);
    }
}

}  // namespace
