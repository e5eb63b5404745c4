// A mobile and its shop edited through the menus, as a builder does it, and the area file
// that the save then writes.
#include <gtest/gtest.h>

#include <string>

#include "shell/main_menu_script.h"
#include "shell/program.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/parse_error_catcher.h"
#include "support/temp_folder.h"

namespace {

// The text with its one occurrence of `from` replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class mob_shop_editing : public editor_test {
protected:
};

TEST_F(mob_shop_editing, the_cook_and_his_shop_changed_through_the_menus_are_saved) {
    folder.add_source_file("data/KEEP.ARE");
    // Without edits a load and a save give back the sample's bytes.
    std::string expected = folder.read_file("KEEP.ARE");
    ASSERT_FALSE(expected.empty());
    // Level 9, alignment typed as -2000, spec_one_spell with Bless, preferred Elvish,
    // which Esc adds to the known languages.
    expected = replaced(expected, "3 0 200 S\n8 0 0 0d0+0 0d0+0\n0 0\n8 8 1\n#1203",
                        "3 0 -1000 S\n9 0 0 0d0+0 0d0+0\n0 0\n8 8 1\nL\n32770 2\nO\nBless~\n#1203");
    expected = replaced(expected, "M 1203 spec_cast_cleric",
                        "M 1202 spec_one_spell  * the cook\nM 1203 spec_cast_cleric");
    // Third buy type Potion, opening at 7, closing kept at 22, race Elf.
    expected = replaced(expected, "1202  19 17 0 0 0  100 100  5 22  0 * the cook",
                        "1202  19 17 10 0 0  100 100  7 22  1 * the cook");

    menu_script menu(con);
    menu.load(0);
    menu.choose(edit_line);
    queue_keys(con,
               "{Down}{Enter}"    // Edit Mobiles
               "{Down 2}{Enter}"  // #1202, the cook
               "49{Enter}"
               "5-2000{Enter}"
               "9{Down 18}{Enter}{Down 3}{Enter}"  // spec_one_spell, then Bless
               "p{Down 2}{Enter}"                  // Elvish
               "{Esc}{Esc}"
               "{Down 6}{Enter}"  // Edit Shops
               "{Down}{Enter}"    // the cook's shop
               "3{Down 10}{Enter}"
               "67{Enter}"
               "7{Esc}"
               "8{Down}{Enter}"
               "{Esc}{Esc}{Esc}");
    menu.choose(save_line);
    menu.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(folder.read_file("KEEP.ARE"), expected);
}

}  // namespace
