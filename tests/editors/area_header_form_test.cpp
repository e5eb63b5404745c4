#include "editors/area_header_form.h"

#include <gtest/gtest.h>

#include <string>

#include "model/area_class.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

class area_header_form : public editor_test {
protected:
    area_header_form() { area.area_number = 12; }
    // The value shown in a field, without the blanks that fill it.
    static std::string shown(int column, int row, int end_column) {
        std::string text = screen_text(row, column, end_column);
        return text.erase(text.find_last_not_of(' ') + 1);
    }
    // Runs the form over the script and, just before its last key (Esc), checks the
    // screen with the check.
    template <class check>
    void run_then_check(check on_screen) {
        con.then(on_screen);
        con.key(key_escape);
        edit_area_header(area);
        EXPECT_TRUE(con.script_done());
    }
    area_class area;
};

TEST_F(area_header_form, all_shows_in_both_level_fields_until_a_low_level_is_typed) {
    con.key('A');
    con.then([] {
        EXPECT_EQ(shown(43, 12, 57), "ALL") << screen_dump();
        EXPECT_EQ(shown(44, 13, 57), "ALL") << screen_dump();
    });
    con.key('3');
    con.type("5\r");
    run_then_check([] {
        EXPECT_EQ(shown(43, 12, 57), "5") << screen_dump();
        EXPECT_EQ(shown(44, 13, 57), "50") << screen_dump();
    });
    EXPECT_EQ(area.low_level, 5);
}

TEST_F(area_header_form, an_area_number_beyond_310_becomes_310) {
    con.key('6');
    con.type("400\r");
    run_then_check([] { EXPECT_EQ(shown(51, 16, 57), "310") << screen_dump(); });
    EXPECT_EQ(area.area_number, 310);
}

TEST_F(area_header_form, every_field_is_kept_in_the_area) {
    con.key('1');
    con.type("The Old Keep\r");
    con.key('2');
    con.type("Jo Smith\r");  // one word: the blank is refused as it is typed
    con.key('3');
    con.type("10\r");
    con.key('4');
    con.type("40\r");
    con.key('5');  // the area flags, picked from areaflag.lst
    queue_keys(con, "{Down 2}{Enter}");
    con.key('x');  // a key of no field
    run_then_check([] {
        EXPECT_EQ(shown(36, 10, 57), "The Old Keep") << screen_dump();
        EXPECT_EQ(shown(33, 11, 57), "JoSmith") << screen_dump();
        EXPECT_EQ(shown(37, 15, 56), "Closed") << screen_dump();
    });
    EXPECT_STREQ(area.name, "The Old Keep");
    EXPECT_STREQ(area.author, "JoSmith");
    EXPECT_EQ(area.low_level, 10);
    EXPECT_EQ(area.high_level, 40);
    EXPECT_EQ(area.area_flags, 2);
    EXPECT_EQ(area.area_number, 12);
}

}  // namespace

// The reader takes the author as the first word of the header line, so any white space the
// keys may bring (Tab, vertical tab, form feed) would split it into author and name; and
// blanks at the ends of the name are dropped as the reader drops them.
TEST_F(area_header_form, texts_are_kept_as_the_saved_file_reads_back) {
    con.key('2');
    con.type("Jo\tS\vm\fith\r");
    con.key('1');
    con.type("  The Old Keep \r");
    run_then_check([] { EXPECT_EQ(shown(33, 11, 57), "JoSmith") << screen_dump(); });
    EXPECT_STREQ(area.author, "JoSmith");
    EXPECT_STREQ(area.name, "The Old Keep");
}
