// The help window of the screens whose keys are fixed tables: the pick list (with and
// without a caption), the menu and the text editor.
#include "ui/key_help.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "ui/edit_class.h"
#include "ui/menu.h"
#include "ui/s_menu.h"

namespace {

// Whether every key of the table has its line on the screen: the name, two blanks, words.
bool all_named(const std::vector<key_help>& lines) {
    // The two blanks keep a short key name from matching the start of a longer word.
    // find_on_screen gives 0 when the text is absent, and one missing line fails the whole table.
    for (const key_help& line : lines)
        if (find_on_screen(line.key + "  ") == 0 || find_on_screen(line.words) == 0) return false;
    return true;
}

// Opens each kind of screen, presses its help key and compares the window with the table the
// screen is meant to use. The tables come from the same functions that production code offers, so
// this checks the link between screen and table; the counts at the end check the tables
// themselves.
TEST(key_help_window, each_fixed_screen_lists_its_table_on_f1_and_question_mark) {
    memory_console con;
    // A writable array, shared by the lists and menus below and captured by reference, so it has
    // to live until the last of them has run.
    char lines[] = "one\ntwo";
    pick_typing vnum_jumps;
    vnum_jumps.jump = list_jump::vnums;
    pick_typing letter_jumps;
    letter_jumps.jump = list_jump::letters;
    const auto pick_list = [&lines](const char* caption, const pick_typing& typing) {
        // The caption pointer and the typing rules are copied into the returned function. It runs
        // long after this call, when a temporary passed as typing no longer exists, so capturing
        // that by reference would leave it dangling.
        return [&lines, caption, typing] {
            s_menu list(lines, 21, 6, 59, 20, 4, 7, 12, caption, 26);
            // Set before select(), which reads the keys and opens the help, so that the window
            // lists the jump keys of this list.
            list.typing = typing;
            list.draw();
            list.select(0);
        };
    };
    const struct {
        const char* name;
        const char* keys;
        std::vector<key_help> table;
        std::function<void()> run;
    } screens[] = {
        {"pick list with a caption", "{F1}", pick_key_help(true),
         pick_list("Press 'C' to Create", {})},
        {"pick list", "?", pick_key_help(false), pick_list(nullptr, {})},
        {"record picker", "{F1}", pick_key_help(false, vnum_jumps), pick_list(nullptr, vnum_jumps)},
        {"value picker", "?", pick_key_help(false, letter_jumps), pick_list(nullptr, letter_jumps)},
        {"menu", "?", menu_key_help(),
         [&] {
             menu m(lines, 30, 8, 50, 18, 3, 7, 15);
             m.draw();
             m.select(0);
         }},
        {"list that offers the find", "{F1}", pick_key_help(true, {}, true),
         [&] {
             s_menu list(lines, 21, 6, 59, 20, 4, 7, 12, "Press 'C' to Create", 26);
             list.offers_find = true;
             list.draw();
             list.select(0);
         }},
        {"menu that offers the find", "{F1}", menu_key_help(true),
         [&] {
             menu m(lines, 30, 8, 50, 18, 3, 7, 15);
             m.offers_find = true;
             m.draw();
             m.select(0);
         }},
        {"text editor", "{F1}", edit_class::key_help_lines(), [] { edit_text("text", 5, "Look"); }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        queue_keys(con, screen.keys);
        const std::vector<key_help>& table = screen.table;
        // Runs after the help key has been read, while the help window is still open. No key
        // follows, so the screen is ended by the script running out.
        con.then([&table] { EXPECT_TRUE(all_named(table)) << screen_dump(); });
        EXPECT_TRUE(con.run_until_keys_run_out(screen.run));
    }
    // A caption adds the one line for C, and offering the find adds two, for Ctrl-F and the slash.
    // The two stand together just before the last line of the menu's table.
    EXPECT_EQ(pick_key_help(false).size() + 1, pick_key_help(true).size())
        << "C only with a caption";
    const std::vector<key_help> with_find = menu_key_help(true);
    EXPECT_EQ(menu_key_help().size() + 2, with_find.size()) << "the find keys only where offered";
    EXPECT_EQ(with_find[with_find.size() - 3].key, "Ctrl-F");
    EXPECT_EQ(with_find[with_find.size() - 2].key, "/");
    EXPECT_EQ(pick_key_help(false).size() + 2, pick_key_help(false, {}, true).size());
}

TEST(key_help_window, a_pick_list_names_the_keys_that_jump_where_they_jump) {
    // Gives the words of the first line with that key, or an empty string if there is none, so
    // comparing with an empty string below checks that a key is not listed.
    const auto named = [](const std::vector<key_help>& lines, const std::string& key) {
        for (const key_help& line : lines)
            if (line.key == key) return line.words;
        return std::string();
    };
    // Digits and letters exclude each other in the help: a list that jumps by vnum names the
    // digits only, one that jumps by letters the letters only. Backspace is listed for the vnum
    // list but not for a plain one, which has no typed characters to take back.
    pick_typing vnums;
    vnums.jump = list_jump::vnums;
    pick_typing letters;
    letters.jump = list_jump::letters;
    EXPECT_EQ(named(pick_key_help(false), "Home/End"), "first or last line");
    EXPECT_EQ(named(pick_key_help(false), "digits"), "");
    EXPECT_EQ(named(pick_key_help(false), "Backspace"), "");
    EXPECT_EQ(named(pick_key_help(false, vnums), "digits"), "jump to a vnum");
    EXPECT_EQ(named(pick_key_help(false, vnums), "letters"), "");
    EXPECT_NE(named(pick_key_help(false, vnums), "Backspace"), "");
    EXPECT_EQ(named(pick_key_help(false, letters), "letters"),
              "jump to the next line starting with them");
    EXPECT_EQ(named(pick_key_help(false, letters), "digits"), "");
    // Changed only after the checks above have used the same object. The words given here take the
    // place of the usual ones on the Enter line.
    vnums.enter_words = "edit";
    EXPECT_EQ(named(pick_key_help(true, vnums), "Enter"), "edit");
}

TEST(key_help_window, any_key_closes_it_and_puts_the_screen_back) {
    memory_console con;
    console_write("under the window");
    // Text and colours are joined into one string, so a row restored with the right characters but
    // the wrong colours still fails.
    const std::string before = screen_text(12) + screen_attrs(12);
    con.key('x');
    show_key_help({{"Esc", "go back"}}, {4, 7, 12});
    // The x must be used up by the window itself, or it would reach the screen underneath as its
    // next key.
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(screen_text(12) + screen_attrs(12), before);
}

}  // namespace
