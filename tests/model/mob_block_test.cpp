/*
 * Checks the reading and writing of mobiles: the fixed part of an entry, the optional letters
 * after it, and the errors of malformed input. Most tests pass an entry through
 * read_mobiles_block, which fills the global mob_list, and compare the fields or the output of
 * write_mobile with what went in. A block needs its closing #0, so the tests add it to the entries
 * they build. The list and line_number are globals and are reset between tests and between looped
 * cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/owned_string.h"
#include "format/read_context.h"
#include "format/read_state.h"
#include "model/mob_class.h"
#include "parse_error_catcher.h"
#include "written_text.h"

namespace {

// The number lines as write_mobile gives them for a mobile with default values, so that entries
// built from them can be compared with the output byte for byte.
const char* const plain_numbers =
    "0 0 0 S\n"
    "1 0 0 0d0+0 0d0+0\n"
    "0 0\n"
    "8 8 1\n";

std::string mobile_entry(const std::string& vnum, const std::string& optional) {
    return "#" + vnum + "\nwren~\na wren~\nA wren hops.\n~\nIt is brown.\n~\n" + plain_numbers +
           optional;
}

class mobiles_block : public ::testing::Test {
protected:
    void SetUp() override { line_number = 0; }
    void TearDown() override { clear_mob_list(); }

    void read(const std::string& bytes) {
        text_file f_bytes(bytes);
        read_context f(f_bytes);
        read_mobiles_block(&f, current_records);
    }
    std::string written(const mob_class& mob) {
        return written_text([&](area_output& out) { mob.write_mobile(out); });
    }
};

// The affect flags of 3000000000 are above 2147483647, the largest signed 32-bit number, so they
// come back whole only if read, kept and written as unsigned.
TEST_F(mobiles_block, written_form_reads_back_and_writes_identically) {
    const std::string entry =
        "#501\n"
        "wren bird~\n"
        "a wren~\n"
        "A small wren hops about.\n"
        "~\n"
        "It is brown,\n"
        "and small.\n"
        "~\n"
        "8|64 3000000000 -350 S\n"
        "12 0 0 0d0+0 0d0+0\n"
        "0 0\n"
        "8 8 2\n"
        "A\n"
        "N\n"
        "L\n"
        "3 7\n";
    read(entry + "#0\n");
    ASSERT_NE(mob_list, nullptr);
    const mob_class& mob = *mob_list;
    EXPECT_EQ(mob.vnum, 501);
    EXPECT_STREQ(mob.look_description, "It is brown,\nand small.");
    EXPECT_EQ(mob.action_flags, 72u);
    EXPECT_EQ(mob.affect_flags, 3000000000u);
    EXPECT_EQ(mob.alignment, -350);
    EXPECT_EQ(mob.level, 12);
    EXPECT_EQ(mob.sex, 2);
    EXPECT_EQ(mob.animal, 1);
    EXPECT_EQ(mob.no_wear, 1);
    EXPECT_EQ(mob.languages_known, 3u);
    EXPECT_EQ(mob.preferred_language, 7u);

    // The one difference from the input is the flag sum: 8|64 is kept as the number 72 and written
    // as such.
    std::string expected = entry;
    expected.replace(expected.find("8|64"), 4, "72");
    EXPECT_EQ(written(mob), expected);
}

// Of the numbers after the S, only the level 7 and the sex 2 survive; the others come out as fixed
// values. The entry also puts them all on one line, since the reader goes by items and not by
// lines.
TEST_F(mobiles_block, the_game_values_are_dropped_and_written_as_constants) {
    read("#501\na~\nb~\nc\n~\nd\n~\n0 0 0 S 7 -3 15 3d8+40 2d4+1 100 2000 6 5 2 #0");
    std::string text = written(*mob_list);
    EXPECT_NE(text.find("0 0 0 S\n7 0 0 0d0+0 0d0+0\n0 0\n8 8 2\n"), std::string::npos) << text;
}

// Both numbers must have their defaults, 32768 and 65535, for the line to be left out. One
// differing number is enough to write it: 32769 is the default bit plus 1, and a pair of zeros is
// not taken for unset.
TEST_F(mobiles_block, the_l_line_is_left_out_only_for_the_default_languages) {
    struct language_case {
        const char* l_line;
        const char* written_l_line;
    } cases[] = {
        {"", ""},
        {"L\n32768 65535\n", ""},
        // Other languages beside the default bit are kept.
        {"L\n32769 65535\n", "L\n32769 65535\n"},
        {"L\n32768 3\n", "L\n32768 3\n"},
        {"L\n4 65535\n", "L\n4 65535\n"},
        {"L\n0 0\n", "L\n0 0\n"},
    };
    for (const language_case& c : cases) {
        SCOPED_TRACE(c.l_line);
        clear_mob_list();
        read(mobile_entry("501", c.l_line) + "#0");
        EXPECT_EQ(written(*mob_list), mobile_entry("501", c.written_l_line));
    }
}

// A repeated letter is no error and the last O gives the spell. The line starting with Z, which is
// no known letter, is passed over without stopping the read.
TEST_F(mobiles_block, optional_letters_come_in_any_order_and_number) {
    read(mobile_entry("501", "O\nfirst~\nA\nZAP 12\nA N L 1 2 O\nsecond spell~\n") + "#0");
    const mob_class& mob = *mob_list;
    EXPECT_EQ(mob.animal, 1);
    EXPECT_EQ(mob.no_wear, 1);
    EXPECT_EQ(mob.languages_known, 1u);
    EXPECT_EQ(mob.preferred_language, 2u);
    EXPECT_STREQ(mob.spell_name, "second spell");
}

// The function name is compared exactly, capitals included. With the right name the line is
// written even when the spell is null, as an empty string.
TEST_F(mobiles_block, the_o_line_belongs_to_spec_one_spell_only) {
    struct spell_case {
        const char* special_function;
        const char* spell_name;
        const char* o_line;
    } cases[] = {
        {"spec_one_spell", "fireball", "O\nfireball~\n"},
        {"spec_one_spell", nullptr, "O\n~\n"},
        {"Spec_one_spell", "fireball", ""},
        {"spec_fido", "fireball", ""},
        {nullptr, "fireball", ""},
    };
    for (const spell_case& c : cases) {
        SCOPED_TRACE(c.special_function ? c.special_function : "(none)");
        // The constructor links this local mobile into mob_list and its destructor takes it out
        // again, so clear_mob_list in TearDown never meets an object that was not made with new.
        mob_class mob(501);
        replace_string(mob.special_function, c.special_function);
        replace_string(mob.spell_name, c.spell_name);
        std::string text = written(mob);
        // The 6 is the length of the last number line, so what is compared is everything after the
        // fixed part.
        EXPECT_EQ(text.substr(text.find("8 8 1\n") + 6), c.o_line);
    }
}

// The first two strings end on their own line, while the long and look descriptions get a line
// break before the tilde even when unset.
TEST_F(mobiles_block, a_new_mobile_writes_empty_strings) {
    mob_class mob(500);
    EXPECT_EQ(written(mob), "#500\n~\n~\n\n~\n\n~\n" + std::string(plain_numbers));
}

// Only the vnum 0 closes the block: -7 starts an ordinary entry, and the blank in "# 0" does not
// matter.
TEST_F(mobiles_block, entries_are_linked_newest_first_and_negative_vnums_are_kept) {
    read(mobile_entry("501", "") + mobile_entry("-7", "A\n") + "# 0");
    ASSERT_NE(mob_list, nullptr);
    EXPECT_EQ(mob_list->vnum, -7);
    ASSERT_NE(mob_list->next, nullptr);
    EXPECT_EQ(mob_list->next->vnum, 501);
    EXPECT_EQ(mob_list->next->next, nullptr);
}

TEST_F(mobiles_block, long_strings_and_high_bytes_survive_whole) {
    std::string long_text;
    for (int i = 0; i < 15000; ++i) long_text.push_back(static_cast<char>(128 + i % 128));
    long_text += "\nend";
    std::string entry =
        "#501\n" + long_text + "~\n\xE9t\xE9~\nlong\n~\n" + long_text + "\n~\n" + plain_numbers;
    read(entry + "#0");
    EXPECT_EQ(written(*mob_list), entry);
}

TEST_F(mobiles_block, malformed_entries_stop_with_the_message_and_line) {
    struct error_case {
        std::string bytes;
        const char* message;
        int line;
    } cases[] = {
        {"\n501\n", "'#' Expected(Looking for Mob Vnum", 1},
        {"#501\na~\nb~\nc\n~\nd\n~\n0 0 0 X\n", "'S' Expected in Mob", 7},
        {"#501\na~\nb~\nc\n~\nd\n~\n0 0 0\n1 0 0 0d0+0", "'S' Expected in Mob", 8},
        {"#501\na~\nb~\nc\n~\nd\n~\n-1 0 0 S\n", "Flag Value Expected", 7},
        {"#501\na~\nb~\nc\n~\nd\n~\n0 0 x S\n", "Integer Expected", 7},
        {"#501\na~\nb~\nc\n~\nd\n~\n0 0 0 S\n1 0 0 0d0+0 0d0+0\n0 0\n8 8 male\n",
         "Integer Expected", 10},
        {mobile_entry("501", "L\n1 -2\n"), "Flag Value Expected", 12},
        // The file ends in the optional section: the missing "#" is reported.
        {mobile_entry("501", "A\n"), "'#' Expected(Looking for Mob Vnum", 12},
    };
    for (const error_case& c : cases) {
        SCOPED_TRACE(c.bytes);
        clear_mob_list();
        line_number = 0;
        expect_parse_error([&] { read(c.bytes); }, c.message, c.line);
    }
}

TEST_F(mobiles_block, a_file_cut_anywhere_ends_in_a_parse_error) {
    const std::string whole = mobile_entry("501", "A\nN\nL\n3 7\nO\nbolt~\n") + "#0";
    // The longest cut still has the last "#" but not its 0, so even the loss of one byte must
    // throw.
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(whole.substr(0, length));
        clear_mob_list();
        EXPECT_THROW(read(whole.substr(0, length)), parse_failure);
    }
}

}  // namespace
