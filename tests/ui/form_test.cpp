/*
 * Runs forms over a small record with scripted keys and checks the screen, the record's values and
 * the result of run_form. The fixture's form binds its fields to the record, so a key handled by a
 * field shows up as a changed member. Steps queued with con.then look at the screen between two
 * keys, while the form is still up. The cases cover painting, extended keys, leaving, restoring
 * the screen and the cycling and toggling of values.
 */
#include "ui/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/owned_string.h"
#include "platform/memory_console.h"
#include "support/screen_fill.h"
#include "support/screen_text.h"
#include "ui/form_fields.h"

namespace {

// A made-up record with one member of each kind the tests need.
struct sample_record {
    // The member initialisers run before this body, so replace_string is given a null name and not
    // an undefined pointer. The destructor releases the string through the matching free_string.
    sample_record() { replace_string(name, "a name far longer than its field"); }
    ~sample_record() { free_string(name); }
    char* name = nullptr;
    int16_t tame = 0;
    int16_t bits = 0;
    // Starts on the middle value, so that a step onwards (2) and a return to the first (0) both
    // show as a change.
    int16_t size = 1;
};

std::vector<screen_cell> whole_screen() {
    std::vector<screen_cell> cells(screen_width * screen_height);
    console_get_rect(1, 1, screen_width, screen_height, cells.data());
    return cells;
}

// Walks the cells of a, so b must hold at least as many; two results of whole_screen() have the
// same size.
bool same_screen(const std::vector<screen_cell>& a, const std::vector<screen_cell>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].ch != b[i].ch || a[i].attr != b[i].attr) return false;
    return true;
}

class form_engine : public ::testing::Test {
protected:
    memory_console con;
    sample_record record;

    // A full-screen form over the record: a name cut at column 20, a tame toggle on "T"
    // and "t", a bit on "P" (the letter of Down's scan code), a size cycle on "S" (the
    // letter of Delete's scan code), Esc leaving with 0 and "*" with -1.
    form sample_form() {
        form f;
        f.labels = {{"~Name:", 1, 3}, {"~Tame?", 1, 4}, {"~P:", 1, 5}, {"~Size:", 1, 6}};
        f.fields = {
            shown_text({7, 3, 20}, [this] { return std::string(record.name); }),
            yes_no_field("Tt", {8, 4, 14}, record.tame),
            bit_field("P", {5, 5, 9}, record.bits, 4),
            cycle_field("S", {8, 6, 16}, record.size, {"Small", "Medium", "Huge"}, "Odd"),
        };
        f.leave_keys = {{"\x1b", 0}, {"*", -1}};
        return f;
    }
};

TEST_F(form_engine, labels_show_their_hot_keys_and_values_are_cut_at_their_end_columns) {
    // The pattern gives the cells around the fields known contents, so a value running past its
    // end column would show at column 21.
    fill_screen_with_pattern();
    con.then([] {
        EXPECT_EQ(screen_text(3, 1, 5), "Name:");
        EXPECT_EQ(screen_attrs(3, 1, 5), "b3333");  // the hot key in colour 11
        // The value stops at column 20; column 21 keeps what was there.
        EXPECT_EQ(screen_text(3, 7, 20), "a name far lon");
        EXPECT_EQ(screen_attrs(3, 7, 20), std::string(14, 'f'));
        EXPECT_NE(screen_attrs(3, 21, 21), "f");
    });
    con.key(key_escape);
    EXPECT_EQ(run_form(sample_form()), 0);
}

TEST_F(form_engine, values_are_repainted_before_every_key_leaving_nothing_behind) {
    record.tame = 1;
    std::vector<std::string> shown;
    // The field is seven columns wide, 8 to 14. After Yes, the shorter No must be followed by five
    // blanks, or the s would stay on the screen.
    auto look = [&] { shown.push_back(screen_text(4, 8, 14)); };
    con.then(look);
    con.key('t');  // lower case acts as upper case
    con.then(look);
    con.key('T');
    con.then(look);
    con.key('x');  // a key no field holds
    con.then(look);
    con.key(key_escape);
    run_form(sample_form());
    EXPECT_EQ(shown, (std::vector<std::string>{"Yes    ", "No     ", "Yes    ", "Yes    "}));
    EXPECT_EQ(record.tame, 1);
}

TEST_F(form_engine, an_extended_key_never_acts_as_the_letter_of_its_scan_code) {
    // An extended key arrives as 0 and then its scan code. If 80 were read as a letter, P would
    // set bits to 4; 83 read as S would move size from 1 to 2.
    con.extended(scan_down);    // 0, 80: "P"
    con.extended(scan_delete);  // 0, 83: "S"
    con.key(key_escape);
    run_form(sample_form());
    EXPECT_EQ(record.bits, 0);
    EXPECT_EQ(record.size, 1);
}

TEST_F(form_engine, a_form_that_binds_an_extended_key_acts_on_it) {
    form f = sample_form();
    // The null in the middle leaves this field without a value to paint, so it only acts on its
    // key. Its 99 cannot be mistaken for the work of P, which would turn 0 into 4.
    f.fields.push_back({{extended_key(scan_down)}, nullptr, [this] { record.bits = 99; }});
    con.extended(scan_down);
    con.key(key_escape);
    run_form(f);
    EXPECT_EQ(record.bits, 99);
}

TEST_F(form_engine, the_scan_code_of_a_key_closing_a_message_is_not_taken_as_a_letter) {
    form f = sample_form();
    f.fields.push_back({"M", nullptr, [] { message_box_whole("\n   A message."); }});
    con.key('M');
    con.extended(scan_delete);  // closes the message; its 83 must not reach "S"
    con.key(key_escape);
    run_form(f);
    EXPECT_EQ(record.size, 1);
}

TEST_F(form_engine, a_hook_may_refuse_to_leave) {
    int asked = 0;
    form f = sample_form();
    // Entry 0 is Esc. The hook refuses the first time and agrees the second, so the t between the
    // two Esc keys reaches the form and turns tame from 0 to 1.
    f.leave_keys[0].before_leaving = [&] { return ++asked == 2; };
    con.key(key_escape);
    con.key('t');  // still on the form
    con.key(key_escape);
    EXPECT_EQ(run_form(f), 0);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(record.tame, 1);
}

TEST_F(form_engine, each_leaving_key_gives_its_result) {
    con.key('*');
    EXPECT_EQ(run_form(sample_form()), -1);
}

TEST_F(form_engine, a_full_screen_form_clears_the_screen_when_left) {
    fill_screen_with_pattern();
    con.key(key_escape);
    run_form(sample_form());
    // Blanks alone are not enough: the colour must be back to 7 as well, or later output could
    // stand on leftover attributes.
    for (int row = 1; row <= screen_height; ++row) {
        ASSERT_EQ(screen_text(row), std::string(80, ' ')) << screen_dump();
        ASSERT_EQ(screen_attrs(row), std::string(80, '7')) << screen_dump();
    }
}

TEST_F(form_engine, a_window_form_restores_the_screen_it_covered) {
    fill_screen_with_pattern();
    const std::vector<screen_cell> before = whole_screen();
    form f = sample_form();
    // The labels start in column 1, where this window has its left frame, so they would be painted
    // over it.
    f.labels.clear();
    // The fields stand inside the window, which holds the labels as its text.
    f.window = form_window{1, 2, 40, 9, {8, 7, 15}, "~Name:"};
    con.then([] {
        // 201 is the upper left corner of a double frame in code page 437. The window's text
        // begins two columns and two rows in from that corner, with its hot key in colour 15.
        EXPECT_EQ(console_cell(1, 2).ch, 201);
        EXPECT_EQ(screen_text(4, 3, 6), "Name");
        EXPECT_EQ(screen_attrs(4, 3, 4), "f7");
    });
    // Toggling first makes the form repaint inside the window, so the restored screen has to be
    // the one from before opening, not from before the last key.
    con.key('t');
    con.key(key_escape);
    run_form(f);
    EXPECT_TRUE(same_screen(whole_screen(), before)) << screen_dump();
}

TEST_F(form_engine, a_cycle_moves_through_its_values_and_brings_any_other_back_to_the_first) {
    struct cycle_case {
        int16_t start;
        int16_t after;
        const char* shown_before;
    };
    // Inside the range the value steps on and wraps from 2 to 0. Outside it, as with 5 or -3, the
    // field shows the fallback word and the key goes to 0, not to a neighbouring value.
    const cycle_case cases[] = {
        {0, 1, "Small"}, {1, 2, "Medium"}, {2, 0, "Huge"}, {5, 0, "Odd"}, {-3, 0, "Odd"}};
    for (const cycle_case& c : cases) {
        SCOPED_TRACE(c.start);
        record.size = c.start;
        std::string shown;
        con.then([&] { shown = screen_text(6, 8, 16); });
        con.key('S');
        con.key(key_escape);
        run_form(sample_form());
        EXPECT_EQ(record.size, c.after);
        // The field is padded with blanks, so the word is taken up to the first of them.
        EXPECT_EQ(shown.substr(0, shown.find(' ')), c.shown_before);
    }
}

TEST_F(form_engine, bits_toggle_alone) {
    // Bit 1 is set beforehand to show that P flips only the bit of value 4: 1 becomes 5, where
    // plain assignment would give 4.
    record.bits = 1;
    con.key('P');
    con.key(key_escape);
    run_form(sample_form());
    EXPECT_EQ(record.bits, 5);
}

TEST(visible_width, hot_key_marks_take_no_cell) {
    // Eleven characters with two marks give 9. A mark at the very end, with no character after it,
    // takes no cell either.
    EXPECT_EQ(visible_width("~1~. Names:"), 9);
    EXPECT_EQ(visible_width("Vnum:"), 5);
    EXPECT_EQ(visible_width("end~"), 3);
}

}  // namespace
