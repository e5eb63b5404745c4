/*
 * Tests the form that edits one mobile: where it draws its fields, what each key does to the
 * record, and which result it returns. The fixture first writes short list files, and the order of
 * their lines decides how many Down or Up keys reach an entry. Table tests then make a new mobile
 * for each case, queue the keys, run edit_mobile and compare the record. What is on the form must
 * be checked from within the script, before the key that closes it.
 */
#include "editors/mob_editor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "base/owned_string.h"
#include "model/mob_class.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/screen_runs.h"
#include "ui/editor_results.h"

namespace {

class mob_editor : public editor_test {
protected:
    // The files must be in place before a form opens its lists. Changing the order or number of
    // lines in them changes what the Down and Up keys in the cases below select.
    mob_editor() {
        // Short lists, so that each choice is a key or two and a wrong list shows.
        folder.write_file("SPECFUNS.LST", "spec_fido~\nspec_one_spell~\nspec_guard~\nEND~\n");
        folder.write_file("SPELLS.LST", "S Armor~ 1\nN Teleport~ 2\nS Bless~ 3\nX\n");
        folder.write_file("AFFECTS.LST", "Sanctuary~ 128\nEND~\n");
        folder.write_file("ACTIONS.LST", "Aggressive~ 32\nEND~\n");
        folder.write_file("KLANG.LST", "Elvish~ 2\nEND~\n");
    }

    // A mobile whose every value can be told apart on the screen.
    static mob_class& recognisable_mobile() {
        // Made with new, since the reference has to outlive this function.
        mob_class& mob = *new mob_class(int16_t{1234});
        replace_string(mob.names, "guard captain");
        replace_string(mob.short_description, "the captain");
        replace_string(mob.long_description, "A captain stands here.");
        replace_string(mob.look_description, "First line\nSecond line");
        mob.level = 42;
        mob.alignment = -350;
        mob.sex = 2;
        // Opposite values for the two toggles, so that swapped fields would show as "No" and
        // "Yes".
        mob.animal = 1;
        mob.no_wear = 0;
        replace_string(mob.special_function, "spec_guard");
        mob.preferred_language = 4;
        return mob;
    }

    static mob_class& one_spell_mobile(const char* spell) {
        mob_class& mob = *new mob_class(int16_t{1200});
        replace_string(mob.special_function, "spec_one_spell");
        replace_string(mob.spell_name, spell);
        return mob;
    }
};

TEST_F(mob_editor, lays_out_labels_and_values) {
    // A run is text, column, row and colour, with an end column for values. Neighbouring runs meet
    // exactly: "' to Copy, '" has 12 characters and fills columns 52 to 63, and the hot key "*"
    // follows at 64. An empty text with an end column means that the row is blank in that colour,
    // as row 20 is below the two lines of the look description.
    const screen_run runs[] = {
        // Labels in colour 3, their hot keys in colour 11.
        {"'", 50, 1, 3},
        {"!", 51, 1, 11},
        {"' to Copy, '", 52, 1, 3},
        {"*", 64, 1, 11},
        {"' to Delete", 65, 1, 3},
        {"Vnum:", 1, 2, 3},
        {"1.", 1, 4, 11},
        {" Names:", 3, 4, 3},
        {"2.", 1, 6, 11},
        {" Short Description:", 3, 6, 3},
        {"3.", 1, 8, 11},
        {" Long Description:", 3, 8, 3},
        {"4.", 1, 11, 11},
        {" Level:", 3, 11, 3},
        {"5.", 30, 11, 11},
        {" Alignment:", 32, 11, 3},
        {"6.", 61, 11, 11},
        {" Sex:", 63, 11, 3},
        {"7.", 1, 13, 11},
        {" Affect Flags", 3, 13, 3},
        {"8.", 22, 13, 11},
        {" Action Flags", 24, 13, 3},
        {"A.", 43, 13, 11},
        {" Animal?", 45, 13, 3},
        {"N.", 62, 13, 11},
        {" No-Wear?", 64, 13, 3},
        {"9.", 1, 15, 11},
        {" Special Function:", 3, 15, 3},
        {"L.", 53, 15, 11},
        {" Languages Known", 55, 15, 3},
        {"P.", 53, 16, 11},
        {" Preferred:", 55, 16, 3},
        {"0.", 1, 17, 11},
        {" Look Description:", 3, 17, 3},
        // Values in colour 15, filled to their end columns.
        {"1234", 7, 2, 15, 13},
        {"guard captain", 11, 4, 15, 80},
        {"the captain", 23, 6, 15, 80},
        {"A captain stands here.", 1, 9, 15, 80},
        {"", 1, 10, 15, 80},
        {"42", 11, 11, 15, 13},
        {"-350", 44, 11, 15, 48},
        {"Female", 69, 11, 15, 75},
        {"Yes", 54, 13, 15, 60},
        {"No", 74, 13, 15, 80},
        {"spec_guard", 22, 15, 15, 51},
        {"Dwarvish", 67, 16, 15, 80},
        {"First line", 1, 18, 15, 80},
        {"Second line", 1, 19, 15, 80},
        {"", 1, 20, 15, 80},
        {"", 1, 25, 15, 80},
    };
    mob_class& mob = recognisable_mobile();
    // Runs while the form is still open; capturing by reference is fine because edit_mobile
    // returns before runs goes out of scope.
    con.then([&] {
        for (const screen_run& run : runs) expect_on_screen(run);
    });
    con.key(key_escape);
    EXPECT_EQ(edit_mobile(mob), edit_leave);
}

TEST_F(mob_editor, key_cases) {
    struct key_case {
        const char* name;
        // Prepares the record before the form opens; expect reads it after the form has closed.
        std::function<void(mob_class&)> given;
        // The first key is a hot key of the form and the next ones go to the field or list it
        // opens. In "4427{Enter}{Esc}", 4 opens the level, 42 fills its two digits, the 7 is
        // dropped, and Esc leaves the form.
        const char* keys;
        // Esc leaves with edit_leave, "*" with edit_delete and "!" with edit_copy.
        int result;
        std::function<void(const mob_class&)> expect;
    };
    auto nothing = [](mob_class&) {};
    const key_case cases[] = {
        {"an alignment above 1000 is stored as 1000", nothing, "51500{Enter}{Esc}", edit_leave,
         [](const mob_class& m) { EXPECT_EQ(m.alignment, 1000); }},
        {"an alignment below -1000 is stored as -1000", nothing, "5-1500{Enter}{Esc}", edit_leave,
         [](const mob_class& m) { EXPECT_EQ(m.alignment, -1000); }},
        {"level takes two digits", nothing, "4427{Enter}{Esc}", edit_leave,
         [](const mob_class& m) { EXPECT_EQ(m.level, 42); }},
        {"sex 2 and 6 gives 0", [](mob_class& m) { m.sex = 2; }, "6{Esc}", edit_leave,
         [](const mob_class& m) { EXPECT_EQ(m.sex, 0); }},
        {"sex 0 and 6 gives 1", [](mob_class& m) { m.sex = 0; }, "6{Esc}", edit_leave,
         [](const mob_class& m) { EXPECT_EQ(m.sex, 1); }},
        {"a sex out of range read from a file and 6 gives 0", [](mob_class& m) { m.sex = 5; },
         "6{Esc}", edit_leave, [](const mob_class& m) { EXPECT_EQ(m.sex, 0); }},
        {"animal and no-wear toggle on either case", nothing, "aNnN{Esc}", edit_leave,
         [](const mob_class& m) {
             EXPECT_EQ(m.animal, 1);
             // N, n and N take the value from 0 to 1, 0 and 1 again; were the small n ignored, it
             // would end on 0.
             EXPECT_EQ(m.no_wear, 1);
         }},
        {"7, 8 and L toggle affects, actions and known languages in their own lists", nothing,
         "7{Enter}{Esc}8{Enter}{Esc}l{Enter}{Esc}*", edit_delete,
         [](const mob_class& m) {
             EXPECT_EQ(m.affect_flags, 128u);
             EXPECT_EQ(m.action_flags, 32u);
             // The script ends with "*" rather than Esc, so the language rule cannot add a bit of
             // its own to the toggled ones.
             EXPECT_EQ(m.languages_known, default_languages_known | 2);
         }},
        {"P picks the preferred language from plang.lst", nothing, "p{Down 3}{Enter}*", edit_delete,
         [](const mob_class& m) { EXPECT_EQ(m.preferred_language, 4u); }},
        {"the names are edited in the text editor", nothing, "1orc{Esc}{Esc}", edit_leave,
         [](const mob_class& m) { EXPECT_STREQ(m.names, "orc"); }},
        {"* keeps the changes and skips the language rule",
         [](mob_class& m) {
             // The preferred language 4 is not among the known ones, 1, so the rule would have
             // something to add if it ran.
             m.preferred_language = 4;
             m.languages_known = 1;
         },
         "a*", edit_delete,
         [](const mob_class& m) {
             EXPECT_EQ(m.animal, 1);
             EXPECT_EQ(m.languages_known, 1u);
         }},
        {"Esc adds the preferred language to the known ones",
         [](mob_class& m) {
             // The preferred language is itself a bit of the known ones, so Esc makes 1 | 4 = 5.
             m.preferred_language = 4;
             m.languages_known = 1;
         },
         "{Esc}", edit_leave, [](const mob_class& m) { EXPECT_EQ(m.languages_known, 5u); }},
        {"! with no preferred language adds bit 0x8000",
         [](mob_class& m) { m.languages_known = 1; }, "!", edit_copy,
         [](const mob_class& m) { EXPECT_EQ(m.languages_known, 0x8001u); }},
        {"Down and Delete act as nothing (Down's scan code is the letter P)", nothing,
         "{Down}{Del}*", edit_delete,
         [](const mob_class& m) {
             // A Down taken for the letter would have opened the language list, and the keys after
             // it would have gone there instead of to the form.
             EXPECT_EQ(m.preferred_language, no_preferred_language);
             EXPECT_EQ(m.languages_known, default_languages_known);
         }},
    };
    for (const key_case& c : cases) {
        SCOPED_TRACE(c.name);
        mob_class& mob = *new mob_class(int16_t{1200});
        c.given(mob);
        queue_keys(con, c.keys);
        EXPECT_EQ(edit_mobile(mob), c.result);
        // Catches a form that closed early and left keys unread, even when the record happens to
        // be right.
        EXPECT_TRUE(con.script_done());
        c.expect(mob);
        // Deleted only after expect has read it; the next case makes another mobile with the same
        // vnum.
        delete &mob;
    }
}

TEST_F(mob_editor, special_function_cases) {
    struct special_case {
        const char* name;
        // A null pointer here and in the fields below stands for no string at all.
        const char* function;  // before
        const char* spell;
        // Both lists open on the present entry. The functions are (None), spec_fido,
        // spec_one_spell, spec_guard, so three steps up from spec_guard reach (None). From Armor,
        // one step down is Teleport and one step up is (None).
        const char* keys;  // after "9", before Esc leaves the form
        const char* function_after;
        const char* spell_after;
        // The field shows the spell in place of the function when there is one, and "(None)" when
        // there is neither.
        const char* shown;  // the field, as shown afterwards
    };
    const special_case cases[] = {
        {"spec_one_spell and then a spell", nullptr, nullptr,
         // (None) fido one_spell; (None) Armor Teleport
         "{Down}{Down}{Enter}{Down}{Down}{Enter}", "spec_one_spell", "Teleport", "Teleport"},
        {"a real choice replaces the spell", "spec_one_spell", "Armor", "{Enter}{Down}{Enter}",
         "spec_one_spell", "Teleport", "Teleport"},
        {"(None) in the spell list removes function and spell", "spec_one_spell", "Armor",
         "{Enter}{Up}{Enter}", nullptr, nullptr, "(None)"},
        {"another function clears the spell", "spec_one_spell", "Armor", "{Up}{Enter}", "spec_fido",
         nullptr, "spec_fido"},
        {"(None) in the function list clears both", "spec_guard", nullptr, "{Up 3}{Enter}", nullptr,
         nullptr, "(None)"},
        {"Esc in the spell list keeps the spell", "spec_one_spell", "Bless", "{Enter}{Esc}",
         "spec_one_spell", "Bless", "Bless"},
        {"Esc in both lists keeps function and spell", "spec_one_spell", "Bless", "{Esc}{Esc}",
         "spec_one_spell", "Bless", "Bless"},
        {"Esc keeps a spell the list does not name", "spec_one_spell", "Old Spell", "{Enter}{Esc}",
         "spec_one_spell", "Old Spell", "Old Spell"},
        {"Esc in the spell list with no spell to keep leaves no function", "spec_fido", nullptr,
         "{Down}{Enter}{Esc}", nullptr, nullptr, "(None)"},
    };
    for (const special_case& c : cases) {
        SCOPED_TRACE(c.name);
        mob_class& mob = *new mob_class(int16_t{1200});
        replace_string(mob.special_function, c.function);
        replace_string(mob.spell_name, c.spell);
        std::string shown;
        con.key('9');
        queue_keys(con, c.keys);
        // Reads the field after the lists have closed and before the Esc queued next closes the
        // form.
        con.then([&] { shown = screen_text(15, 22, 51); });
        con.key(key_escape);
        edit_mobile(mob);
        EXPECT_TRUE(con.script_done());
        // EXPECT_STREQ accepts null pointers and treats null as different from "", so a cleared
        // string must really be null.
        EXPECT_STREQ(mob.special_function, c.function_after);
        EXPECT_STREQ(mob.spell_name, c.spell_after);
        // The field is filled with blanks up to column 51, which the expected texts do not have.
        shown.erase(shown.find_last_not_of(' ') + 1);
        EXPECT_EQ(shown, c.shown);
        delete &mob;
    }
}

TEST_F(mob_editor, a_missing_spell_list_keeps_function_and_spell) {
    // The path is relative, so this relies on the test folder being the current directory. A
    // failed removal would show below, as the message would not appear.
    std::remove("SPELLS.LST");
    mob_class& mob = one_spell_mobile("Bless");
    std::string message;
    // The list opens on the present function, so Enter chooses it again, and that choice is what
    // asks for the spell list.
    queue_keys(con, "9{Enter}");  // spec_one_spell again
    con.then([&] { message = screen_text(find_on_screen("Couldn't open file")); });
    // The blank closes the message and Esc leaves the form.
    queue_keys(con, " {Esc}");
    edit_mobile(mob);
    EXPECT_NE(message.find("Couldn't open file: spells.lst"), std::string::npos);
    EXPECT_STREQ(mob.special_function, "spec_one_spell");
    EXPECT_STREQ(mob.spell_name, "Bless");
}

}  // namespace
