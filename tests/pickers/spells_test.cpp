/*
 * Checks the spell list file from both sides: looking up names and numbers, and choosing an entry
 * in a pick list on an in-memory console. The fixture writes a small SPELLS.LST into a temporary
 * folder before each test, and some tests replace or remove it. Keys and screen snapshots are
 * queued first and take effect while pick_spell runs.
 */
#include "pickers/spells.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/parse_error_catcher.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

class spells : public ::testing::Test {
protected:
    memory_console con;
    temp_folder folder;

    void SetUp() override {
        // A line holds a letter, a name ended by ~ and a number. The X line ends the list, so
        // number 9 below it is not found. Number 1 appears twice to show which entry wins.
        folder.write_file(
            "SPELLS.LST",
            "S armor~ 1\nN fireball~ 2\nS bless~ 3\nS armor twin~ 1\nX\nS after~ 9\n");
    }
    // The text of the list's first few lines.
    static std::string lines_shown(int count) {
        std::string shown;
        for (int row = 8; row < 8 + count; ++row) shown += screen_text(row, 23, 34) + "|";
        return shown;
    }
};

TEST_F(spells, lookup_gives_the_first_entry_with_the_number) {
    EXPECT_EQ(lookup_spell_name(1), "armor");
    EXPECT_EQ(lookup_spell_name(2), "fireball");
    EXPECT_EQ(lookup_spell_name(9), "");  // after the X
    EXPECT_EQ(lookup_spell_name(7), "");
}

TEST_F(spells, the_number_of_a_name_is_the_smallest_whose_lookup_gives_it) {
    folder.write_file("SPELLS.LST",
                      "S bless~ 7\nS armor~ 5\nS bless~ 3\nS shield~ 3\nS bless~ 600\nX\n");
    // Of 7, 3 and 600, all listed as bless, 3 is the smallest, and its first entry is bless too,
    // so the name and number lead back to each other.
    EXPECT_EQ(lookup_spell_number("bless"), 3);
    EXPECT_EQ(lookup_spell_number("shield"), 0);  // 3 looks up as bless, its first entry
    EXPECT_EQ(lookup_spell_number("armor"), 5);
    EXPECT_EQ(lookup_spell_number("missing"), 0);
    EXPECT_EQ(lookup_spell_number(nullptr), 0);
}

TEST_F(spells, shown_as_none_a_name_or_unknown) {
    EXPECT_EQ(spell_shown(0), "(None)");
    EXPECT_EQ(spell_shown(-1), "(None)");
    EXPECT_EQ(spell_shown(3), "bless");
    EXPECT_EQ(spell_shown(44), "(Unknown - 44)");
}

TEST_F(spells, pick_spell_offers_the_n_entries_only_when_asked) {
    std::string with_n, without_n;
    // The callback runs between scripted keys, while the list is still open; after pick_spell
    // returns the window is gone and there would be nothing to read.
    con.then([&] { with_n = lines_shown(5); });
    con.key(key_escape);
    EXPECT_EQ(pick_spell(3, true), 3);
    con.then([&] { without_n = lines_shown(4); });
    con.extended(scan_down);
    con.extended(scan_down);
    con.key(key_enter);
    EXPECT_EQ(pick_spell(0, false), 3);  // (None), armor, bless
    EXPECT_EQ(with_n, "(None)      |armor       |fireball    |bless       |armor twin  |");
    EXPECT_EQ(without_n, "(None)      |armor       |bless       |armor twin  |");
}

TEST_F(spells, pick_spell_highlights_the_last_entry_with_the_current_number) {
    std::string bar_row;
    con.then([&] { bar_row = screen_text(12, 23, 32); });  // line 4
    con.key(key_enter);
    EXPECT_EQ(pick_spell(1, true), 1);
    EXPECT_EQ(screen_attrs(12, 23, 23), "7");  // the list is gone
    EXPECT_EQ(bar_row.substr(0, 10), "armor twin");
}

TEST_F(spells, none_gives_minus_one_and_a_missing_list_keeps_the_number) {
    con.key(key_enter);
    EXPECT_EQ(pick_spell(0, true), -1);
    folder.write_file("SPELLS.LST", "");
    std::remove((folder.path() + "/SPELLS.LST").c_str());
    // With no list to open, the picker still reads a key before it returns the number it was
    // given.
    con.key(' ');
    EXPECT_EQ(pick_spell(3, true), 3);
    EXPECT_EQ(lookup_spell_name(1), "");
}

TEST_F(spells, at_most_269_spells_are_listed) {
    std::string many;
    for (int i = 1; i <= 300; ++i)
        many += "S spell" + std::to_string(i) + "~ " + std::to_string(i) + "\n";
    folder.write_file("SPELLS.LST", many + "X\n");
    queue_keys(con, "{PgDn 30}");
    con.key(key_enter);
    // Numbers equal positions here, so 269 is the last spell kept of the 300; paging far past the
    // end stops on it.
    EXPECT_EQ(pick_spell(0, true), 269);
}

}  // namespace
