/*
 * Drives create_area() through scripted keys and checks the area it leaves behind. Each test
 * queues keys, expected messages and screen checks on con first; they take effect when
 * create_area() runs, and script_done() then tells whether the whole script was used up. The
 * fixture's area starts without a number, and make_present_area() fills it for the tests where the
 * question about saving has to come first.
 */
#include "menus/area_creation.h"

#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "model/area_class.h"
#include "model/mob_class.h"
#include "support/editor_fixture.h"
#include "support/file_size_limit.h"
#include "support/message_window.h"
#include "support/screen_text.h"

namespace {

const char save_question[] = "    Area already Created or Loaded.\n           Save First(Y/N)?";

class area_creation : public editor_test {
protected:
    // An area as a load leaves it: a number, a file name, a header and a record.
    void make_present_area() {
        // A number other than -1 is what makes the area count as present; expect_no_area() checks
        // for the opposite state.
        area.area_number = 7;
        replace_string(area.file_name, "OLD.ARE");
        replace_string(area.name, "Old Keep");
        // The pointer is not kept: the tests reach the record through find_mobile(701) and
        // mob_list.
        new mob_class(static_cast<int16_t>(701));
    }
    void expect_no_area() {
        EXPECT_EQ(area.area_number, -1);
        EXPECT_EQ(area.file_name, nullptr);
    }
    // Runs the form over the keys queued so far and Esc: no area is created, and the
    // message says why.
    void expect_refused_on_leaving(const char* message) {
        // Esc, the message and the Enter that closes it must be queued before create_area(), which
        // reads them while it runs.
        con.key(key_escape);
        expect_message(con, message);
        con.key(key_enter);
        create_area(area);
        EXPECT_TRUE(con.script_done());
        expect_no_area();
    }
    area_class area;
};

TEST_F(area_creation, a_number_and_a_name_make_an_empty_area_and_no_file) {
    con.key('1');
    con.type("12\r");
    con.key('2');
    con.type("keep\r");
    con.then([] {
        // The expected texts are padded to the full field, ten columns from 44 to 53 here and
        // thirteen from 41 to 53 below, so leftover characters would show as well.
        EXPECT_EQ(screen_text(12, 44, 53), "12        ") << screen_dump();
        EXPECT_EQ(screen_text(13, 41, 53), "KEEP.ARE     ") << screen_dump();
    });
    con.key(key_escape);
    create_area(area);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(area.area_number, 12);
    EXPECT_STREQ(area.file_name, "KEEP.ARE");
    EXPECT_EQ(area.name, nullptr);
    EXPECT_FALSE(folder.has_file("KEEP.ARE")) << "nothing is written until the area is saved";
}

TEST_F(area_creation, a_number_beyond_310_is_refused_and_blanked) {
    con.key('1');
    con.type("400\r");
    expect_message(con, "\n Area Number must be between 0 and 310");
    con.key(key_enter);
    con.then([] { EXPECT_EQ(screen_text(12, 44, 53), std::string(10, ' ')) << screen_dump(); });
    // With a valid name given, the missing number is the one reason left for the refusal.
    con.key('2');
    con.type("keep\r");
    expect_refused_on_leaving("\nIllegal Area Number. Area not Created.");
}

TEST_F(area_creation, esc_without_a_number_or_without_a_name_creates_nothing) {
    // Both entries are missing here and the number's message appears, so the number is judged
    // before the name.
    expect_refused_on_leaving("\nIllegal Area Number. Area not Created.");

    // The second run supplies the number, which brings out the name's message; the area must still
    // end with -1 and not keep the 5.
    con.key('1');
    con.type("5\r");
    expect_refused_on_leaving("\n Illegal Filename. Area not Created.");
}

TEST_F(area_creation, a_failed_save_before_creating_keeps_the_area_and_creates_nothing) {
    make_present_area();
    expect_message(con, save_question);
    con.key('y');
    expect_message(con, "\n File Couldn't be Written.  Not Saved.");
    con.key(key_enter);
    {
        // The block ends the limit's lifetime before the checks below.
        file_size_limit full_disk(16);
        create_area(area);
    }
    EXPECT_TRUE(con.script_done()) << "the creation form was not opened";
    EXPECT_EQ(area.area_number, 7);
    EXPECT_STREQ(area.file_name, "OLD.ARE");
    EXPECT_STREQ(area.name, "Old Keep");
    EXPECT_NE(find_mobile(701), nullptr);
}

TEST_F(area_creation, the_save_question_answered) {
    // Y saves and replaces the area; N drops it; any other key keeps it.
    make_present_area();
    con.key('Y');
    con.key('1');
    con.type("3\r");
    con.key('2');
    con.type("new\r");
    con.key(key_escape);
    create_area(area);
    EXPECT_TRUE(con.script_done());
    // The old header in OLD.ARE shows that the save came before the old area was dropped.
    EXPECT_NE(folder.read_file("OLD.ARE").find("Old Keep~"), std::string::npos);
    EXPECT_EQ(area.area_number, 3);
    EXPECT_STREQ(area.file_name, "NEW.ARE");
    EXPECT_EQ(area.name, nullptr);
    EXPECT_EQ(mob_list, nullptr);

    // The second run starts from area 3, made by the first. Its script holds no keys for the form,
    // so the form must not open.
    con.extended(scan_down);
    create_area(area);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(area.area_number, 3);

    con.key('n');
    con.key(key_escape);
    con.key(key_enter);  // "Illegal Area Number. Area not Created."
    create_area(area);
    EXPECT_TRUE(con.script_done());
    expect_no_area();
}

}  // namespace
