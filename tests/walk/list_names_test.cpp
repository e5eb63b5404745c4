/*
 * Checks the exact text that print_flag_names and print_value_name write for a number looked up in
 * a list file, in both output forms of each. A recorder on stdout catches the output of one call,
 * and the whole of it is compared, so blanks, commas and line ends count too. The lists come from
 * walk_test's SetUp or from the test itself.
 */
#include "walk/list_names.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "walk_fixture.h"

namespace {

class list_names_test : public walk_test {
protected:
    template <typename print>
    std::string written(print write) {
        // The recorder holds the address of this local string, so it must come off before the
        // function ends.
        std::string text;
        stdout_set_recorder(&text);
        write();
        stdout_set_recorder(nullptr);
        return text;
    }
};

TEST_F(list_names_test, flag_names_in_both_forms) {
    struct case_t {
        uint32_t flags;
        const char* bracketed;
        const char* sentence;
    } cases[] = {
        {0, "", "are... oh, I don't have any of those. *sniff*'.\n"},
        {1, " [SENTINEL]", "consist of only sentinel'.\n"},
        {5, " [SENTINEL] [AGGRESSIVE]", "are sentinel, and aggressive'.\n"},
        {7, " [SENTINEL] [SCAVENGER] [AGGRESSIVE]", "are sentinel, scavenger, and aggressive'.\n"},
        {16, "", "are... oh, I don't have any of those. *sniff*'.\n"},  // unlisted bit
    };
    // SetUp writes ACTIONS.LST in that spelling only, so the lowercase call also needs a lookup
    // that ignores case. Flags 5 is 1 + 4: sentinel and aggressive are named, scavenger (2) is
    // passed over.
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(
            written([&] { print_flag_names(c.flags, "ACTIONS.LST", flag_names_form::bracketed); }),
            c.bracketed);
        EXPECT_EQ(
            written([&] { print_flag_names(c.flags, "actions.lst", flag_names_form::sentence); }),
            c.sentence);
    }
}

TEST_F(list_names_test, an_entry_of_several_bits_is_named_when_it_shares_one) {
    // The first entry is 1|2 = 3. Flags 2 shares one bit with it, which is enough, while the entry
    // for 4 shares none.
    write_list_file("multi.lst", "both~ 1|2\nfour~ 4\nEND~\n");
    EXPECT_EQ(written([] { print_flag_names(2, "multi.lst", flag_names_form::bracketed); }),
              " [BOTH]");
}

TEST_F(list_names_test, value_names_in_both_forms) {
    struct case_t {
        int16_t value;
        const char* bracketed;
        const char* plain;
    } cases[] = {
        {0, " <inside>", "Inside"},
        {1, " <city>", "City"},
        {7, " <UNKNOWN>", "unknown"},
        {-1, " <UNKNOWN>", "unknown"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(
            written([&] { print_value_name(c.value, "sectors.lst", value_name_form::bracketed); }),
            c.bracketed);
        EXPECT_EQ(
            written([&] { print_value_name(c.value, "SECTORS.LST", value_name_form::plain); }),
            c.plain);
    }
}

TEST_F(list_names_test, a_missing_list_file_is_reported_in_the_line) {
    // The report brings no line end, and the sentence form adds no closing quote after it.
    const char* report = " *File 'none.lst' couldn't be opened*";
    EXPECT_EQ(written([] { print_flag_names(1, "none.lst", flag_names_form::sentence); }), report);
    EXPECT_EQ(written([] { print_flag_names(1, "none.lst", flag_names_form::bracketed); }), report);
    EXPECT_EQ(written([] { print_value_name(1, "none.lst", value_name_form::plain); }), report);
    EXPECT_EQ(written([] { print_value_name(1, "none.lst", value_name_form::bracketed); }), report);
}

TEST_F(list_names_test, a_list_without_its_end_stops_at_the_end_of_the_file) {
    // Flags 3 needs both entries, so the last one must still be read; 5 equals neither, and the
    // end of the file ends that search.
    write_list_file("short.lst", "one~ 1\ntwo~ 2\n");
    EXPECT_EQ(written([] { print_flag_names(3, "short.lst", flag_names_form::sentence); }),
              "are one, and two'.\n");
    EXPECT_EQ(written([] { print_value_name(5, "short.lst", value_name_form::plain); }), "unknown");
}

}  // namespace
