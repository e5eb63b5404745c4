// The edges of a whole area file as the reader meets them: its last byte, strings that run
// to its end, line ends of every kind and bytes of every value inside strings, and strings
// far longer than any buffer.
#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "model/help_class.h"
#include "model/room_class.h"
#include "platform/memory_console.h"
#include "support/area_file_loading.h"
#include "support/parse_error_catcher.h"

namespace {

using namespace std::string_literals;

class whole_file_reading : public ::testing::Test {
protected:
    memory_console con;
    area_class area;
};

// A room whose description holds the given bytes, then a room on the line counted after it.
std::string rooms_around(const std::string& description) {
    return "#ROOMS\n#100\nHall~\n" + description +
           "~\n0 0 0\nS\n#101\nNext~\n~\n0 0 0\nS\n#0\n#$\n";
}

TEST_F(whole_file_reading, strings_keep_their_bytes_and_count_only_line_feeds) {
    const struct {
        const char* name;
        std::string bytes;
        std::string description;
        int next_room_line;
    } cases[] = {
        {"LF", "one\ntwo\n", "one\ntwo", 9},
        {"CR LF", "one\r\ntwo\r\n", "one\ntwo", 9},
        {"a run of CRs before LF", "a\r\r\r\nb", "a\nb", 8},
        {"lone CR", "a\rb", "a\rb", 7},
        {"CRs not ending a line", "x\r\r\ry\r\n", "x\r\r\ry", 8},
        {"CR LF before the first byte", "\r\n\r\n  lead", "lead", 9},
        {"trailing CRs", "trail \r\r", "trail", 7},
        {"a byte 0", "a\0b"s, "a\0b"s, 7},
        {"only a byte 0", "\0"s, "\0"s, 7},
        {"a byte 0 before CR LF", "a\0\r\nb"s, "a\0\nb"s, 8},
        {"high bytes", "\xff\x80\xfe", "\xff\x80\xfe", 7},
        {"empty", "", "", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load_area_text(area, rooms_around(c.bytes));
        ASSERT_NE(find_room(100), nullptr);
        ASSERT_NE(find_room(101), nullptr);
        // The comparison takes the whole length of the string, since a C string comparison would
        // stop at a byte 0 and miss what follows it.
        EXPECT_EQ(owned_bytes(find_room(100)->description), c.description);
        EXPECT_EQ(find_room(101)->line, c.next_room_line);
    }
}

TEST_F(whole_file_reading, a_file_may_end_without_a_line_feed) {
    // Nothing, a lone CR, a space or a CR LF may follow the closing #$. The name check shows that
    // the header was split too: "Wren Tower" leaves "Tower".
    const char* const endings[] = {"#$", "#$\r", "#$ ", "#$\r\n"};
    for (const char* ending : endings) {
        SCOPED_TRACE(ending);
        load_area_text(area, std::string("#AREA {1 5} Wren Tower~\n#ROOMS\n#100\nHall~\n~\n"
                                         "0 0 0\nS\n#0\n") +
                                 ending);
        ASSERT_NE(find_room(100), nullptr);
        EXPECT_STREQ(area.name, "Tower");
    }
}

TEST_F(whole_file_reading, a_file_cut_short_ends_with_the_message_and_line_where_it_stops) {
    const struct {
        const char* name;
        std::string text;
        const char* message;
        int line;
    } cases[] = {
        {"a description to the end", "#ROOMS\n#100\nHall~\nruns to the end", "Integer Expected", 4},
        {"a description to the end, CR LF", "#ROOMS\r\n#100\r\nHall~\r\nruns\r\nto the\r\nend\r\n",
         "Integer Expected", 7},
        {"a description to the end, a byte 0", "#ROOMS\n#100\nHall~\nruns\0on\n"s,
         "Integer Expected", 5},
        {"a help text to the end", "#HELPS\n0 MAP~\ntext runs on\n", "Integer Expected", 4},
        {"keywords to the end", "#HELPS\n0 MAP\n", "Integer Expected", 3},
        {"a mobile's names to the end", "#MOBILES\n#1\nname runs on", "Flag Value Expected", 3},
        {"the header to the end", "#AREA {1 5} Wren Tower", "'#' Expected(Looking for Block)", 1},
        {"numbers at the end without a line feed", "#ROOMS\n#100\nHall~\n~\n0 0 0",
         "Unknown Room Letter(Looking for 'D', 'O' or 'E')", 5},
        {"a byte 0 for a room letter", "#ROOMS\n#100\nHall~\n~\n0 0 0\n\0\n"s,
         "Unknown Room Letter(Looking for 'D', 'O' or 'E')", 6},
        {"a lone CR for a line end", "#ROOMS\r#100\rHall~\r~\r0 0 0\rX\r",
         "Unknown Room Letter(Looking for 'D', 'O' or 'E')", 1},
        {"CR LF before the bad letter", "#ROOMS\r\n#100\r\nHall~\r\n~\r\n0 0 0\r\nX\r\n",
         "Unknown Room Letter(Looking for 'D', 'O' or 'E')", 6},
        {"a reset at the end without a line feed", "#RESETS\nM 0 100 1 200", "Integer Expected", 2},
        {"a vnum at the end", "#ROOMS\n#100", "Integer Expected", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_parse_error([&] { load_area_text(area, c.text); }, c.message, c.line);
    }
}

// Lines of 79 bytes, every other one ended with CR LF, to twenty megabytes.
std::string twenty_megabytes(std::string* as_read, int* line_feeds) {
    // A line takes 80 bytes in the file with LF and 81 with CR LF, but 80 in the text as read, so
    // the expected text is built alongside.
    std::string bytes, read;
    *line_feeds = 0;
    for (int i = 0; bytes.size() < (size_t{20} << 20); ++i) {
        std::string line(79, static_cast<char>('a' + i % 26));
        bytes += line + (i % 2 ? "\r\n" : "\n");
        read += line + "\n";
        ++*line_feeds;
    }
    read.pop_back();  // the last line feed is trailing white space
    *as_read = read;
    return bytes;
}

TEST_F(whole_file_reading, a_string_of_twenty_megabytes_is_read_whole_and_its_lines_counted) {
    std::string text;
    int line_feeds;
    const std::string bytes = twenty_megabytes(&text, &line_feeds);

    load_area_text(area, "#HELPS\n0 HUGE~\n" + bytes +
                             "~\n0 $~\n#ROOMS\n#100\nHall~\n~\n0 0 0\nS\n"
                             "#0\n#$\n");
    ASSERT_NE(help_list, nullptr);
    EXPECT_EQ(owned_bytes(help_list->text), text);
    ASSERT_NE(find_room(100), nullptr);
    // Two line feeds come before the text and three between its end and #100, which makes
    // line_feeds + 5 passed and the room on the line after them.
    EXPECT_EQ(find_room(100)->line, line_feeds + 6);

    // Without the ~ the text swallows the rest of the file, and the missing number of the next
    // help entry is reported. Only the two feeds before the text are added here.
    expect_parse_error([&] { load_area_text(area, "#HELPS\n0 HUGE~\n" + bytes); },
                       "Integer Expected", line_feeds + 3);
}

}  // namespace
