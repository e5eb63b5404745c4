/*
 * Runs list screens over a list of records with scripted keys and checks which records were
 * opened, what is left in the list and what the screen shows. The fixture supplies the screen's
 * callbacks: they read, extend and shorten its records, and the editor logs the name it was given
 * and returns the next queued result. That result decides whether the screen deletes, copies or
 * just shows the list again, and the following Enter reveals where the highlight went. The last
 * tests cover the text built for a list and the find keys.
 */
#include "ui/list_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <string>
#include <vector>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_fill.h"
#include "support/screen_text.h"

namespace {

struct named {
    std::string name;
};

// A list screen over a list of named records; the editor notes which record it was given
// and returns the result the test queued for it.
class list_screen_engine : public ::testing::Test {
protected:
    memory_console con;
    // A std::list keeps its elements in place when others are added or removed, so the pointers
    // handed to the screen stay valid until their own record is deleted.
    std::list<named> records;
    std::vector<std::string> edited;
    std::vector<int> results;  // what the editor returns, in order; 0 when none is left
    int created = 0;

    // The callbacks hold the fixture's this pointer, so the screen may be run only while the
    // fixture exists. A test changes the returned copy to vary one setting.
    list_screen<named> screen() {
        list_screen<named> s;
        s.window = {21, 6, 59, 20, {4, 7, 12}, "Press 'C' to Create", 26};
        s.records = [this] {
            std::vector<named*> shown;
            for (named& n : records) shown.push_back(&n);
            return shown;
        };
        s.line = [](const named& n) { return "#: " + n.name; };
        s.create = [this] {
            records.push_back({"new " + std::to_string(++created)});
            return &records.back();
        };
        s.edit = [this](named& n) {
            // The name is noted before the result is returned, since a delete result makes the
            // screen remove this very record.
            edited.push_back(n.name);
            if (results.empty()) return 0;
            int result = results.front();
            results.erase(results.begin());
            return result;
        };
        s.remove = [this](named& n) {
            // Compares addresses and not names, so of two records with the same name only the
            // edited one goes.
            records.remove_if([&](const named& r) { return &r == &n; });
        };
        s.copy = [this](named& n) { records.push_back({n.name + " copy"}); };
        return s;
    }

    void add(std::initializer_list<const char*> names) {
        for (const char* n : names) records.push_back({n});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const named& n : records) all.push_back(n.name);
        return all;
    }
};

TEST_F(list_screen_engine, a_line_opens_its_record_and_the_highlight_stays_on_it) {
    add({"a", "b", "c"});
    queue_keys(con, "{Down}");
    con.key(key_enter);
    con.key(key_enter);  // the list comes back on the same line
    con.key(key_escape);
    run_list_screen(screen());
    EXPECT_EQ(edited, (std::vector<std::string>{"b", "b"}));
}

TEST_F(list_screen_engine, create_opens_the_new_record_and_the_highlight_goes_to_the_last_line) {
    add({"a", "b"});
    con.key('c');
    con.key(key_enter);
    con.key(key_escape);
    run_list_screen(screen());
    // The first entry comes from the creation itself, the second from Enter on the line where the
    // highlight was left, the last of three.
    EXPECT_EQ(edited, (std::vector<std::string>{"new 1", "new 1"}));
}

TEST_F(list_screen_engine, create_on_an_empty_list_and_enter_on_an_empty_list) {
    con.key(key_enter);  // an empty list: Enter leaves
    run_list_screen(screen());
    EXPECT_TRUE(edited.empty());

    con.key('C');
    con.key(key_escape);
    run_list_screen(screen());
    EXPECT_EQ(names(), (std::vector<std::string>{"new 1"}));
}

TEST_F(list_screen_engine, a_creation_that_makes_nothing_shows_the_list_again_on_its_first_line) {
    add({"a", "b", "c"});
    list_screen<named> s = screen();
    // A null from create means that there is no record to open, so the editor must not be called
    // for it.
    s.create = [] { return nullptr; };
    // Down 2 had put the highlight on c. With this setting it goes to the first line even though
    // nothing was made, so Enter opens a.
    s.after_create = created_line::first;
    queue_keys(con, "{Down 2}");
    con.key('C');
    con.key(key_enter);
    con.key(key_escape);
    run_list_screen(s);
    EXPECT_EQ(edited, (std::vector<std::string>{"a"}));
}

TEST_F(list_screen_engine, deleting_the_last_line_moves_the_highlight_up) {
    add({"a", "b", "c"});
    results = {edit_delete};
    queue_keys(con, "{Down 2}");
    con.key(key_enter);  // c, deleted
    con.key(key_enter);
    con.key(key_escape);
    run_list_screen(screen());
    EXPECT_EQ(edited, (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(list_screen_engine, deleting_the_first_line_keeps_the_highlight_on_the_first_line) {
    add({"a", "b", "c"});
    results = {edit_delete};
    con.key(key_enter);
    con.key(key_enter);
    con.key(key_escape);
    run_list_screen(screen());
    EXPECT_EQ(edited, (std::vector<std::string>{"a", "b"}));
}

TEST_F(list_screen_engine, the_highlight_stays_within_the_list_when_it_does_not_move_up) {
    add({"a", "b", "c"});
    list_screen<named> s = screen();
    s.removal_moves_up = false;
    results = {edit_delete, edit_delete, edit_delete};
    queue_keys(con, "{Down 2}");
    con.key(key_enter);  // c
    con.key(key_enter);  // b, the new last line
    con.key(key_enter);  // a
    con.key(key_enter);  // an empty list: Enter leaves
    run_list_screen(s);
    EXPECT_EQ(edited, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(records.empty());
}

TEST_F(list_screen_engine, copy_adds_the_record_the_screen_makes) {
    add({"a"});
    results = {edit_copy};
    con.key(key_enter);
    con.key(key_escape);
    run_list_screen(screen());
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "a copy"}));
}

TEST_F(list_screen_engine, a_line_feed_in_a_name_is_shown_as_a_blank_and_one_line_is_one_record) {
    add({"one\ntwo", "three"});
    std::string first_row;
    // Row 8 and column 23 are where the first line's text starts, two in from the window's corner
    // at row 6, column 21. The 13 cells read take in the ten characters of the line and three
    // blanks.
    con.then([&] { first_row = screen_text(8, 23, 35); });
    queue_keys(con, "{Down}");
    con.key(key_enter);
    con.key(key_escape);
    run_list_screen(screen());
    EXPECT_EQ(first_row, "#: one two   ");
    EXPECT_EQ(edited, (std::vector<std::string>{"three"}));
}

TEST_F(list_screen_engine, digits_jump_to_a_vnum_and_letters_keep_their_meaning) {
    add({"1200", "1300", "3001"});
    list_screen<named> s = screen();
    // atoi gives 0 for a name that does not start with a number, so a newly made record still has
    // a vnum to compare.
    s.vnum = [](const named& n) { return std::atoi(n.name.c_str()); };  // "new 1": 0
    queue_keys(con, "13\r");  // the list comes back on the line of 1300
    // The digits typed before do not carry over: after the editor closes, 3 starts a new search
    // and finds 3001, where 133 would match nothing.
    queue_keys(con, "3\r");
    // The x does nothing and does not hold up the c after it, which still creates although the
    // list takes typed digits.
    queue_keys(con, "xc");  // "c" creates
    con.key(key_escape);
    run_list_screen(s);
    EXPECT_EQ(edited, (std::vector<std::string>{"1300", "3001", "new 1"}));
}

TEST_F(list_screen_engine, the_help_window_of_a_list_screen_exactly) {
    add({"1200"});
    list_screen<named> s = screen();
    s.vnum = [](const named& n) { return std::atoi(n.name.c_str()); };
    // Key names are padded to 11 columns, the nine of Backspace and two blanks. The digits and
    // Backspace lines are there because the screen has a vnum; there is no find line, as no find
    // is set. The empty strings are the blank rows inside the frame.
    const char* const rows[] = {
        "",
        "Up         previous line",
        "Down       next line",
        "PgUp       previous page",
        "PgDn       next page",
        "Home/End   first or last line",
        "digits     jump to a vnum",
        "Backspace  take back a typed character",
        "Enter      edit",
        "Esc        go back",
        "C          create a new one",
        "F1         this help",
        "",
    };
    // The frame is 42 columns wide with 40 inside, and the 13 rows between its edges put the lower
    // edge on row 20.
    constexpr int left = 20, right = 61, top = 6;
    queue_keys(con, "{F1}");
    con.then([&] {
        // The codes are the double frame of code page 437: C9 and BB are the upper corners, C8 and
        // BC the lower ones, CD and BA the edges.
        EXPECT_EQ(screen_text(top, left, right), "\xC9" + std::string(40, '\xCD') + "\xBB");
        for (int at = 0; at < 13; ++at) {
            // Text lines stand one blank in from the frame, and each row is then padded to 40, so
            // leftovers of the list beneath would be noticed.
            std::string inside = rows[at][0] ? std::string(" ") + rows[at] : "";
            inside.resize(40, ' ');
            EXPECT_EQ(screen_text(top + 1 + at, left, right), "\xBA" + inside + "\xBA")
                << screen_dump();
        }
        EXPECT_EQ(screen_text(top + 14, left, right), "\xC8" + std::string(40, '\xCD') + "\xBC");
        // Row 15 is the Enter line: frame in 4, a blank in 7, the five letters of the key in 12,
        // then 34 cells in 7 and the frame again.
        EXPECT_EQ(screen_attrs(top + 9, left, right),
                  "47" + std::string(5, 'c') + std::string(34, '7') + "4");
    });
    EXPECT_TRUE(con.run_until_keys_run_out([&] { run_list_screen(s); }));
}

TEST_F(list_screen_engine, the_list_and_its_caption_leave_the_screen_as_they_found_it) {
    fill_screen_with_pattern();
    // before is declared first because the size of after is taken from it.
    std::vector<screen_cell> before(screen_width * screen_height), after(before.size());
    console_get_rect(1, 1, screen_width, screen_height, before.data());
    add({"a"});
    con.key(key_escape);
    run_list_screen(screen());
    console_get_rect(1, 1, screen_width, screen_height, after.data());
    for (size_t i = 0; i < before.size(); ++i) {
        // ASSERT stops at the first cell that differs, which keeps one shifted window from
        // printing a screen dump for each cell.
        ASSERT_EQ(before[i].ch, after[i].ch) << "cell " << i << screen_dump();
        ASSERT_EQ(before[i].attr, after[i].attr) << "cell " << i << screen_dump();
    }
}

TEST(list_text, one_line_per_entry_whatever_it_holds) {
    // Line feeds and carriage returns within an entry turn into blanks and an empty entry becomes
    // one blank, so line n of the text is always entry n. Line feeds stand between the entries
    // only, with none after the last.
    EXPECT_EQ(list_text({"a\nb", "", "c\r"}), "a b\n \nc ");
    EXPECT_EQ(list_text({}), "");
}

}  // namespace

TEST_F(list_screen_engine, find_keys_run_the_find_that_is_set_and_the_list_comes_back_on_its_line) {
    add({"a", "b", "c"});
    int finds = 0;
    {
        // The find is set for as long as this object lives, so the inner block ends it before the
        // second run. The counter is declared outside because it is read after that.
        const list_screen_find_set find([&finds] { ++finds; });
        // 06 is Ctrl-F. The slash after it is no hexadecimal digit and so ends the escape; a
        // letter from a to f there would be read as part of it. Both find keys run before Enter
        // opens b, so the highlight must survive two finds.
        queue_keys(con, "{Down}\x06/\r\x1b");
        run_list_screen(screen());
    }
    EXPECT_EQ(finds, 2);
    EXPECT_EQ(edited, (std::vector<std::string>{"b"}));

    // Without a find the keys do nothing, as any key the list does not use.
    queue_keys(con, "{Down}/\x06\r\x1b");
    run_list_screen(screen());
    EXPECT_EQ(finds, 2);
    EXPECT_EQ(edited, (std::vector<std::string>{"b", "b"}));
}
