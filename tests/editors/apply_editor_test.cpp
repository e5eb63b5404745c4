/*
 * Runs the apply list of an object from scripted keys and compares both the drawn screen and the
 * resulting list with what is expected. The tests build obj.applies with append_apply, hand it to
 * edit_applies, and read it back as one text per apply, so that order, location and modifier are
 * checked together. The last one also writes the edited object out and reads it in again.
 */
#include "editors/apply_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/read_context.h"
#include "object_editor_fixture.h"
#include "platform/text_file.h"
#include "support/screen_text.h"
#include "support/written_text.h"

namespace {

class apply_editor : public object_editor_test {
protected:
    void edit(const std::string& keys) {
        run(keys, [&] { edit_applies(obj.applies); });
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const apply* a = obj.applies; a; a = a->next) all.push_back(apply_text(*a));
        return all;
    }
};

using strings = std::vector<std::string>;

TEST_F(apply_editor, an_apply_shows_its_location_by_name_and_its_modifier) {
    struct text_case {
        int16_t location;
        int16_t modifier;
        std::string text;
    };
    const std::vector<text_case> cases = {
        {1, 2, "Strength by 2"}, {18, -1, "Hit Roll by -1"}, {99, 1, "(Unknown) by 1"}};
    for (const text_case& c : cases)
        EXPECT_EQ(apply_text(apply{nullptr, c.location, c.modifier}), c.text);

    // None is a name from the list file too: once that file lacks 0, location 0 reads as unknown.
    folder.write_file("APPLIES.LST", "Strength~ 1\nEND~\n");  // no location 0
    EXPECT_EQ(apply_text(apply{nullptr, 0, 1}), "(Unknown) by 1");
}

TEST_F(apply_editor, a_new_apply_goes_to_the_end_as_none_by_1) {
    append_apply(obj.applies, 1, 2);
    show("C{Esc}", [&] { edit_applies(obj.applies); });
    EXPECT_EQ(screen_text(21, 26, 53), "Press 'C' to Add a New Apply") << screen_dump();
    EXPECT_EQ(screen_text(8, 23, 36), "Strength by 2 ");
    EXPECT_EQ(screen_text(9, 23, 32), "None by 1 ");
    EXPECT_EQ(texts(), (strings{"Strength by 2", "None by 1"}));
}

TEST_F(apply_editor, the_window_shows_the_location_and_the_modifier) {
    append_apply(obj.applies, 18, -4);
    show("\r", [&] { edit_applies(obj.applies); });
    EXPECT_EQ(screen_text(11, 24, 58), "1. Apply: Hit Roll" + std::string(17, ' '))
        << screen_dump();
    EXPECT_EQ(screen_text(12, 24, 58), "2. By: -4" + std::string(26, ' '));
    EXPECT_EQ(screen_text(14, 24, 44), "*. Delete this Apply ");
    EXPECT_EQ(screen_attrs(9, 22, 59), std::string(38, '8'));
    EXPECT_EQ(screen_attrs(11, 24, 25), "ff");
}

TEST_F(apply_editor, location_and_modifier_are_chosen_and_typed) {
    append_apply(obj.applies, 1, 2);
    // Key 1 opens the locations, where Down steps from Strength to Dexterity; key 2 then takes the
    // typed -15. The two Escs leave the window and the list.
    edit("\r1{Down}\r2-15\r{Esc}{Esc}");
    EXPECT_EQ(texts(), (strings{"Dexterity by -15"}));
}

TEST_F(apply_editor, a_location_above_26_always_leaves_with_modifier_1) {
    append_apply(obj.applies, 26, 5);
    append_apply(obj.applies, 27, 5);
    // The digits are separate keys: 2 picks the modifier, then 7 or 9 is the value typed, and both
    // differ from 1 so that a reset to 1 shows.
    edit(
        "\r27\r{Esc}"               // 26 keeps what was typed
        "{Down}\r29\r{Esc}{Esc}");  // 27 does not
    EXPECT_EQ(texts(), (strings{"Luck by 7", "Affect Invisible by 1"}));
}

TEST_F(apply_editor, deleting_the_first_makes_the_second_the_head_and_keeps_the_order) {
    append_apply(obj.applies, 1, 1);
    apply* second = append_apply(obj.applies, 2, 2);
    append_apply(obj.applies, 3, 3);
    edit("\r*{Esc}");
    EXPECT_EQ(obj.applies, second);
    EXPECT_EQ(texts(), (strings{"Dexterity by 2", "Intelligence by 3"}));

    edit("\r*\r*\r");  // the last Enter finds the list empty
    EXPECT_EQ(obj.applies, nullptr);
}

TEST_F(apply_editor, applies_keep_their_order_through_editing_saving_and_loading) {
    // 18 comes before 1 here, so a list sorted by location on the way would not match.
    text_file in_bytes(
        "#1202\nring~\na ring~\nA ring.~\n~\n29 0 1\n0 0 0 0\n1 100 0\n"
        "A\n18 -1\nA\n1 2\n#0\n");
    read_context in(in_bytes);
    read_objects_block(&in, current_records);
    obj_class& ring = *obj_list;
    // C adds an apply with location 0, 2 picks its modifier and 3 is the value, which gives the 0
    // 3 at the end.
    queue_keys(con, "C23\r{Esc}{Esc}");
    edit_applies(ring.applies);
    std::string written = written_text([&](area_output& out) { ring.write_object(out); });
    EXPECT_NE(written.find("A\n18 -1\nA\n1 2\nA\n0 3\n"), std::string::npos) << written;

    delete &ring;
    text_file again_bytes(written + "#0\n");
    read_context again(again_bytes);
    read_objects_block(&again, current_records);
    EXPECT_EQ(written_text([&](area_output& out) { obj_list->write_object(out); }), written);
}

}  // namespace
