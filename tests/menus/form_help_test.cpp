// The help window (F1) of every form, the editors' and the menus', lists every key the
// form's table binds, so a field added without a label or an edit kind shows up here.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/owned_string.h"
#include "editors/area_header_form.h"
#include "editors/exit_editor.h"
#include "editors/mob_editor.h"
#include "editors/obj_editor.h"
#include "editors/reset_editors.h"
#include "editors/reset_group_editor.h"
#include "editors/room_editor.h"
#include "editors/shop_editor.h"
#include "menus/area_creation.h"
#include "menus/other_options.h"
#include "menus/revnum.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "ui/form.h"

namespace {

// The help window's rows: the text between a row's two double-line frame cells.
std::vector<std::string> help_rows() {
    // A row counts when its first and last frame cells, code 0xBA, have at least one cell between
    // them. With a single such cell left equals right, and the row is skipped.
    std::vector<std::string> rows;
    for (int row = 1; row <= 25; ++row) {
        const std::string text = screen_text(row);
        const size_t left = text.find('\xBA');
        const size_t right = text.rfind('\xBA');
        if (left != std::string::npos && right > left + 1)
            rows.push_back(text.substr(left + 1, right - left - 1));
    }
    return rows;
}

// A help line for the key: the key's name at the start of a column, then words.
bool names_key(const std::vector<std::string>& rows, const std::string& name) {
    for (const std::string& row : rows) {
        // Tries each place where the name occurs, because the same characters can stand inside a
        // description. In " 1    1. Names:" the "1" at index 1 counts: it starts the first column
        // and two blanks and words follow. The "1" at index 6 does not, as a dot follows it.
        for (size_t at = row.find(name); at != std::string::npos; at = row.find(name, at + 1)) {
            // Index 1 is the start of the first column, behind one blank; a further column needs
            // two blanks before it. The "Esc" in "Enter or Esc ends" has one blank before it and
            // so is not taken for a key.
            const bool column_start = at == 1 || (at >= 2 && row.compare(at - 2, 2, "  ") == 0);
            const size_t words = row.find_first_not_of(' ', at + name.size());
            if (column_start && row.compare(at + name.size(), 2, "  ") == 0 &&
                words != std::string::npos)
                return true;
        }
    }
    return false;
}

// Every key of the form on the screen has its line in the help window shown over it.
void expect_every_bound_key_named() {
    // Works while a form is open, so it has to run from con.then(). Without a form the ASSERT
    // leaves the function before shown is used.
    const form* shown = form_on_screen();
    ASSERT_NE(shown, nullptr);
    const std::vector<std::string> rows = help_rows();
    // Gathers the keys of the fields and those that leave the form, so both kinds are held to the
    // same rule. The pointers lead into the form's own tables and are used only while it is shown.
    std::vector<const key_set*> bound;
    for (const form_field& field : shown->fields) bound.push_back(&field.keys);
    for (const form_leave_key& leave : shown->leave_keys) bound.push_back(&leave.keys);
    for (const key_set* keys : bound)
        for (int code : keys->codes())
            EXPECT_TRUE(names_key(rows, key_name(code))) << key_name(code) << "\n" << screen_dump();
}

class form_help : public editor_test {};

TEST_F(form_help, every_form_names_every_key_its_table_binds) {
    mob_class* keeper = new mob_class(int16_t{1201});
    // The shop form is opened on this mobile, so it needs a shop record first.
    keeper->shop = new shop_record;
    obj_class* obj = new obj_class(int16_t{1202});
    room_class* room = new room_class(int16_t{1203});
    reset_class* mob_reset = new reset_class('M');
    reset_class* obj_reset = new reset_class('O');
    reset_class* put_reset = new reset_class('P');
    reset_class* equip = new reset_class('E');
    reset_class* give = new reset_class('G');
    area_class area;
    area.area_number = 12;
    replace_string(area.file_name, "KEEP.ARE");
    // Stays without a number: create_area() on a present area would ask about saving before it
    // shows its form.
    area_class no_area;
    // Each screen with the keys that lead to it from the one opened.
    const struct {
        const char* name;
        const char* keys;
        // The lambdas hold references to the records and areas above, which is fine because they
        // are called within this test.
        std::function<void()> open;
    } screens[] = {
        {"mobile", "", [&] { edit_mobile(*keeper); }},
        {"object", "", [&] { edit_object(*obj); }},
        {"object values", "8", [&] { edit_object(*obj); }},
        {"apply", "9C", [&] { edit_object(*obj); }},
        {"room", "", [&] { edit_room(*room); }},
        {"exit", "", [&] { edit_exit(*room, 0); }},
        {"shop", "", [&] { edit_shop(*keeper); }},
        {"mobile reset", "", [&] { edit_mob_reset(*mob_reset); }},
        {"object reset", "", [&] { edit_obj_reset(*obj_reset); }},
        {"put reset", "", [&] { edit_put_reset(*put_reset); }},
        {"equip reset", "", [&] { edit_equip_reset(*equip); }},
        {"give reset", "", [&] { edit_give_reset(*give); }},
        {"area header", "", [&] { edit_area_header(area); }},
        {"other options", "", [&] { other_options(area); }},
        {"re-vnum", "", [&] { revnum_area(area); }},
        // Last: a new area clears the records of the one before.
        {"create area", "", [&] { create_area(no_area); }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        // The keys come first, so that F1 is pressed on the inner screen: "8" goes from the object
        // form to its values, and "9C" takes two steps to reach an apply.
        queue_keys(con, std::string(screen.keys) + "{F1}");
        con.then(expect_every_bound_key_named);
        // The script has no key that leaves the form, so the form is opened through
        // run_until_keys_run_out() and not called directly.
        EXPECT_TRUE(con.run_until_keys_run_out(screen.open));
    }
}

TEST_F(form_help, a_key_that_no_label_names_is_named_by_its_description) {
    room_class* room = new room_class(int16_t{1203});
    queue_keys(con, "{F1}");
    con.then([] {
        // The name in the key column and the description are checked apart, as B has no numbered
        // label on the form to take its words from.
        EXPECT_TRUE(names_key(help_rows(), "B")) << screen_dump();
        EXPECT_NE(find_on_screen("make the way back to this room"), 0) << screen_dump();
    });
    EXPECT_TRUE(con.run_until_keys_run_out([&] { edit_exit(*room, 0); }));
}

TEST_F(form_help, the_mobile_forms_window_exactly) {
    mob_class* mob = new mob_class(int16_t{1201});
    // One entry for each row inside the frame, top to bottom. The empty entries are the blank rows
    // next to the upper and lower border. A change to the mobile form's fields or their order has
    // to be made here too.
    const struct {
        const char* key;
        const char* words;
    } lines[] = {
        {"", ""},
        {"1", "1. Names: - opens the text editor"},
        {"2", "2. Short Description: - opens the text editor"},
        {"3", "3. Long Description: - opens the text editor"},
        {"4", "4. Level: - number: digits, Enter or Esc ends"},
        {"5", "5. Alignment: - number: digits, Enter or Esc ends"},
        {"6", "6. Sex: - cycles"},
        {"7", "7. Affect Flags - opens the flag list"},
        {"8", "8. Action Flags - opens the flag list"},
        {"A", "A. Animal? - toggles"},
        {"N", "N. No-Wear? - toggles"},
        {"9", "9. Special Function: - opens a list"},
        {"L", "L. Languages Known - opens the flag list"},
        {"P", "P. Preferred: - opens a list"},
        {"0", "0. Look Description: - opens the text editor"},
        {"*", "delete this record"},
        {"Esc", "keep and go back"},
        {"!", "copy this record"},
        {"F1", "this help"},
        {"", ""},
    };
    // The frame runs from column 12 to column 69, which leaves 69 - 12 - 1 = 56 columns inside it.
    constexpr int left = 12, right = 69, top = 2, inside = right - left - 1;
    queue_keys(con, "{F1}");
    // Captures by reference, and runs during the call at the end of this test, while lines is
    // still in scope.
    con.then([&] {
        EXPECT_EQ(screen_text(top, left, right), "\xC9" + std::string(inside, '\xCD') + "\xBB");
        EXPECT_EQ(screen_attrs(top, left, right), std::string(inside + 2, '3'));
        int row = top + 1;
        for (const auto& line : lines) {
            SCOPED_TRACE(line.words);
            // Rebuilds the row's layout: one blank, the key, filling up to six characters, then
            // the words. "Esc" gives " Esc  keep and go back", and the row is then filled to 56.
            std::string text = line.key[0] ? " " + std::string(line.key) : "";
            text.resize(6, ' ');
            text += line.words;
            text.resize(inside, ' ');
            const size_t key_width = std::strlen(line.key);
            EXPECT_EQ(screen_text(row, left, right), "\xBA" + text + "\xBA") << screen_dump();
            // One attribute for each of the 58 cells: '3' for the frame, '7' for the blank before
            // the key, 'b' for the key, '7' for the rest and '3' again. For "Esc" that is 2 + 3 +
            // 52 + 1.
            EXPECT_EQ(screen_attrs(row, left, right), "37" + std::string(key_width, 'b') +
                                                          std::string(inside - 1 - key_width, '7') +
                                                          "3");
            ++row;
        }
        // The loop has left row just below the last entry: 20 entries starting at row 3 put the
        // lower border in row 23.
        EXPECT_EQ(screen_text(row, left, right), "\xC8" + std::string(inside, '\xCD') + "\xBC");
    });
    EXPECT_TRUE(con.run_until_keys_run_out([&] { edit_mobile(*mob); }));
}

}  // namespace
