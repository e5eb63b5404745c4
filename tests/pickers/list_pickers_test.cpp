/*
 * Drives the pickers that let the user choose a value, a name or a set of flags from a list file.
 * Each test writes a list file to a temporary folder, queues the keys and then calls the picker,
 * which takes them from the in-memory console. The keys must be queued before the call, because
 * the picker returns only when it is finished. Callbacks put in the script with con.then look at
 * the screen while the list is still open.
 */
#include "pickers/list_pickers.h"

#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "format/list_files.h"
#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/parse_error_catcher.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

constexpr colour_set colours{4, 7, 12};

// A list file of count entries "name N" with the given first value, one apart.
std::string numbered_list(int count, int first_value = 1) {
    // Values rise with the entries, so a result tells which entry was reached: by default entry 80
    // has the value 80.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "name " + std::to_string(i) + "~ " + std::to_string(first_value + i) + "\n";
    return text + "END~\n";
}

class list_pickers : public ::testing::Test {
protected:
    memory_console con;
    temp_folder folder;

    // The line (from 0) of a pick list whose rows start at row 8 that shows the bar.
    static int bar_line(int first_column, int last_column) {
        // A row counts only if all its columns have attribute f, the highlight. The result is -1
        // when no row does, which is also the start value of bar in the tests, so a callback that
        // never ran fails the check.
        const std::string bar(last_column - first_column + 1, 'f');
        for (int row = 8; row <= 18; ++row)
            if (screen_attrs(row, first_column, last_column) == bar) return row - 8;
        return -1;
    }
};

TEST_F(list_pickers, pick_value_opens_on_the_current_value_and_returns_the_chosen_one) {
    folder.write_file("SECTORS.LST", "Inside~ 0\nCity~ 1\nField~ 2\nEND~\n");
    int bar = -1;
    // Queued ahead of the keys, the callback sees the list as it opened, with the bar on City, the
    // current value 1. Down then moves to Field, value 2.
    con.then([&] { bar = bar_line(30, 51); });
    queue_keys(con, "{Down}");
    con.key(key_enter);
    EXPECT_EQ(pick_value(1, "sectors.lst", colours), 2);
    EXPECT_EQ(bar, 1);
}

TEST_F(list_pickers, pick_value_cases) {
    folder.write_file("ITYPES.LST", "Light~ 1\nScroll~ 2\nEND~\n");
    struct value_case {
        const char* name;
        int16_t current;
        bool offer_none;
        const char* keys;
        int16_t result;
        int bar;  // the line highlighted when the list opens
    };
    const value_case cases[] = {
        {"a value the list lacks opens on the first line", 7, false, "{Enter}", 1, 0},
        {"Esc keeps a value the list lacks", 7, false, "{Esc}", 7, 0},
        {"(None) stands for 0", 2, true, "{Up 2}{Enter}", 0, 2},
        {"with (None), the entries follow it", 0, true, "{Down}{Enter}", 1, 0},
    };
    for (const value_case& c : cases) {
        SCOPED_TRACE(c.name);
        int bar = -1;
        con.then([&] { bar = bar_line(30, 51); });
        queue_keys(con, c.keys);
        EXPECT_EQ(pick_value(c.current, "itypes.lst", colours, c.offer_none), c.result);
        EXPECT_EQ(bar, c.bar);
        EXPECT_TRUE(con.script_done());
    }
}

TEST_F(list_pickers, letters_jump_to_a_value_by_its_name) {
    folder.write_file("ITYPES.LST",
                      "Light~ 1\nScroll~ 2\nContainer~ 15\nKey~ 18\nFood~ 19\nEND~\n");
    // Typed letters match the start of a name without regard to case. The current value is Light
    // in each case, so the result shows where the jump went.
    const struct {
        const char* keys;
        int16_t result;
    } cases[] = {{"k{Enter}", 18}, {"FO{Enter}", 19}, {"c{Enter}", 15}, {"{End}{Enter}", 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        queue_keys(con, c.keys);
        EXPECT_EQ(pick_value(1, "itypes.lst", colours, true), c.result);
        EXPECT_TRUE(con.script_done());
    }
}

TEST_F(list_pickers, a_value_list_shows_at_most_80_lines) {
    folder.write_file("BIG.LST", numbered_list(100));
    for (bool offer_none : {false, true}) {
        SCOPED_TRACE(offer_none);
        // Twelve pages go beyond the end of the list, so the bar rests on its last line. (None)
        // uses up one of the 80 lines, which leaves room for 79 entries.
        queue_keys(con, "{PgDn 12}");
        con.key(key_enter);
        // The last line: entry 80 of the file, or 79 after "(None)".
        EXPECT_EQ(pick_value(0, "big.lst", colours, offer_none), offer_none ? 79 : 80);
    }
}

TEST_F(list_pickers, an_empty_list_returns_the_current_value) {
    folder.write_file("EMPTY.LST", "END~\n");
    con.key(key_enter);
    EXPECT_EQ(pick_value(5, "empty.lst", colours), 5);
}

TEST_F(list_pickers, a_missing_file_is_reported_and_every_picker_keeps_its_value) {
    std::string message;
    auto see_message = [&] { message = screen_text(11, 21, 59); };
    con.then(see_message);
    // An extended key must be taken in full. If part of it were left over, the next picker would
    // read it as a key, and script_done would be false here.
    con.extended(scan_down);  // closes the message whole
    EXPECT_EQ(pick_value(3, "nosuch.lst", colours), 3);
    EXPECT_EQ(message.substr(0, 32), "   Couldn't open file: nosuch.ls");
    EXPECT_TRUE(con.script_done());

    con.key(' ');
    EXPECT_EQ(pick_flag_value(9, "nosuch.lst", colours), 9u);
    con.key(' ');
    EXPECT_EQ(edit_flags(6, "nosuch.lst", colours), 6u);
    char* name = copy_string("kept");
    con.key(' ');
    EXPECT_FALSE(pick_name(name, "nosuch.lst", colours));
    EXPECT_STREQ(name, "kept");
    free_string(name);
}

TEST_F(list_pickers, a_malformed_entry_ends_the_list_and_not_the_program) {
    folder.write_file("BAD.LST", "First~ 1\nSecond~ x\nThird~ 3\nEND~\n");
    // The list has one line, so the downs leave the bar on First. Third is well formed but comes
    // after the bad entry, so neither the pickers nor the lookups reach it.
    queue_keys(con, "{Down 3}");
    con.key(key_enter);
    EXPECT_EQ(pick_value(0, "bad.lst", colours), 1);  // only the first entry is listed
    queue_keys(con, "{Down 3}");
    con.key(key_enter);
    con.key(key_escape);
    EXPECT_EQ(edit_flags(0, "bad.lst", colours), 1u);
    // The lookups that show names on the forms stop there too.
    EXPECT_EQ(lookup_value_name(1, "bad.lst"), "First");
    EXPECT_EQ(lookup_value_name(3, "bad.lst"), "(Unknown)");
    EXPECT_EQ(lookup_flags_name(3, "bad.lst"), "(Unknown)");
}

TEST_F(list_pickers, a_list_without_end_stops_at_the_end_of_the_file) {
    folder.write_file("NOEND.LST", "First~ 1\nSecond~ 2\n");
    // Down and Enter reach Second, so the last entry before the end of the file is kept although
    // no END~ follows it.
    con.extended(scan_down);
    con.key(key_enter);
    EXPECT_EQ(pick_flag_value(0, "noend.lst", colours), 2u);
}

TEST_F(list_pickers, pick_name_returns_the_whole_name_null_for_none_and_keeps_it_on_esc) {
    // This name has 57 characters and the bar is 26 columns wide, so the result must come from the
    // entry itself and not from the text shown.
    const std::string long_name = "spec_a_special_function_with_a_name_wider_than_the_window";
    folder.write_file("SPECFUNS.LST", "spec_thief~\n" + long_name + "~\nEND~\n");
    char* name = copy_string("spec_thief");
    int bar = -1;
    con.then([&] { bar = bar_line(28, 53); });
    con.extended(scan_down);
    con.key(key_enter);
    EXPECT_TRUE(pick_name(name, "specfuns.lst", colours));
    EXPECT_EQ(bar, 1);  // "(None)" is line 0
    EXPECT_EQ(std::string(name), long_name);

    con.key(key_escape);
    EXPECT_FALSE(pick_name(name, "specfuns.lst", colours));
    EXPECT_EQ(std::string(name), long_name);

    queue_keys(con, "{Up 2}");
    con.key(key_enter);
    EXPECT_TRUE(pick_name(name, "specfuns.lst", colours));
    EXPECT_EQ(name, nullptr);
}

TEST_F(list_pickers, edit_flags_toggles_marked_entries_and_shared_bits_together) {
    folder.write_file("FLAGS.LST", "Dark~ 1\nSafe~ 2\nBoth~ 3\nEND~\n");
    std::string marks_before, marks_after;
    auto marks = [] {
        return screen_text(8, 31, 31) + screen_text(9, 31, 31) + screen_text(10, 31, 31);
    };
    // An entry is marked when it shares a bit with the value. With 1 that is Dark and also Both,
    // whose value 3 contains bit 1. Enter on Dark gives 0, and Enter on Safe then gives 2.
    con.then([&] { marks_before = marks(); });
    con.key(key_enter);  // Dark is marked: its bit goes
    con.extended(scan_down);
    con.key(key_enter);  // Safe was clear: set
    con.extended(scan_down);
    con.then([&] { marks_after = marks(); });
    con.key(key_escape);
    EXPECT_EQ(edit_flags(1, "flags.lst", colours), 2u);
    EXPECT_EQ(marks_before, "\xfb \xfb");
    // Only the toggled lines change until the list is opened again.
    EXPECT_EQ(marks_after, " \xfb\xfb");

    // From 2, Both is marked through bit 2 alone. Enter clears all bits of its value 3, which
    // leaves 0 and does not set the missing bit 1.
    con.extended(scan_down);
    con.extended(scan_down);
    con.key(key_enter);  // Both: one of its bits is set, so both are cleared
    con.key(key_escape);
    EXPECT_EQ(edit_flags(2, "flags.lst", colours), 0u);
}

TEST_F(list_pickers, a_flag_list_holds_at_most_32_entries) {
    folder.write_file("MANY.LST", numbered_list(40, 1));
    // Forty downs would reach the last entry of the file if it were listed. The bar stops at the
    // 32nd, whose value 32 is added to 0.
    queue_keys(con, "{Down 40}");
    con.key(key_enter);
    con.key(key_escape);
    EXPECT_EQ(edit_flags(0, "many.lst", colours), 32u);  // the value of the 32nd entry
}

}  // namespace
