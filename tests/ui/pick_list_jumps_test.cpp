// Jumping in pick lists: Home and End, digits that go to a vnum, letters that go to a name,
// Backspace, and the second after which what was typed is forgotten.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "support/typing_clock.h"
#include "ui/editor_results.h"
#include "ui/s_menu.h"

namespace {

constexpr int left = 21, top = 6, right = 59, bottom = 20;

// A record picker's lines: "(None)", then "#vnum: name" for each vnum, in vnum order.
struct vnum_lines {
    explicit vnum_lines(const std::vector<int>& vnums) {
        text = "(None)";
        typing.jump = list_jump::vnums;
        typing.vnums.push_back("");
        for (int vnum : vnums) {
            text += "\n#" + std::to_string(vnum) + ": record";
            typing.vnums.push_back(std::to_string(vnum));
        }
    }
    std::string text;
    pick_typing typing;
};

class pick_list_jumps : public ::testing::Test {
protected:
    memory_console con;
    test_typing_clock clock;
    std::unique_ptr<s_menu> list;

    int select(std::string& text, const pick_typing& typing, int line,
               const char* caption = nullptr) {
        list = std::make_unique<s_menu>(&text[0], left, top, right, bottom, 4, 7, 12, caption, 26);
        list->typing = typing;
        list->draw();
        return list->select(line);
    }
};

const std::vector<int> area_vnums{1200, 1201, 1210, 1300, 3001, 3010};

TEST_F(pick_list_jumps, digits_go_to_the_first_vnum_starting_with_them) {
    const struct {
        const char* keys;  // "~": a second passes without a key
        int chosen;        // 0 is "(None)", 1 is #1200
    } cases[] = {
        {"13{Enter}", 4},
        {"1{Enter}", 1},
        {"121{Enter}", 3},
        {"301{Enter}", 6},
        {"9{Enter}", 2},                         // nothing starts with 9: the highlight stays
        {"12{Backspace}3{Enter}", 4},            // Backspace takes back the 2
        {"30{Backspace}{Backspace}{Enter}", 5},  // all taken back: the line stays
        {"3~1{Enter}", 1},                       // the 3 is forgotten: "1" alone
        {"30~{Enter}", 5},                       // Enter after the pause: the line as always
        {"3{Home}{Enter}", 0},
        {"{End}{Enter}", 6},
        {"{End}{Home}{Down}{Enter}", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        vnum_lines lines(area_vnums);
        queue_keys_with_pauses(con, c.keys);
        EXPECT_EQ(select(lines.text, lines.typing, 2), c.chosen);
        EXPECT_TRUE(con.script_done());
    }
}

TEST_F(pick_list_jumps, a_jump_off_the_page_brings_the_line_onto_it) {
    std::vector<int> many;
    for (int vnum = 100; vnum < 160; ++vnum) many.push_back(vnum);
    vnum_lines lines(many);
    queue_keys(con, "12");
    con.then([] {
        EXPECT_EQ(screen_text(top + 2, left + 2, left + 12), "#120: recor") << screen_dump();
        EXPECT_EQ(screen_attrs(top + 2, left + 2, left + 12), std::string(11, 'f'));
    });
    queue_keys(con, "{Home}");
    con.then(
        [] { EXPECT_EQ(screen_text(top + 2, left + 2, left + 7), "(None)") << screen_dump(); });
    queue_keys(con, "{Enter}");
    EXPECT_EQ(select(lines.text, lines.typing, 0), 0);
}

TEST_F(pick_list_jumps, typed_digits_take_the_captions_place_until_they_are_forgotten) {
    vnum_lines lines(area_vnums);
    const char* caption = "Press 'C' to Create";
    std::string caption_row, frame_row;
    con.then([&] {
        caption_row = screen_text(bottom + 1, left, right);
        frame_row = screen_text(bottom, left, right);
    });
    const auto expect_caption_row = [&](const std::string& shown) {
        con.then([&caption_row, shown] {
            std::string expected = caption_row;
            if (!shown.empty()) expected.replace(26 - left, shown.size(), shown);
            EXPECT_EQ(screen_text(bottom + 1, left, right), expected) << screen_dump();
        });
    };
    queue_keys(con, "30");
    expect_caption_row("Jump to: 30        ");
    queue_keys(con, "{Backspace}");
    expect_caption_row("Jump to: 3         ");
    queue_keys(con, "{Backspace}");
    expect_caption_row("");
    queue_keys_with_pauses(con, "1~");
    queue_keys(con, "{Down}");  // the 1 is forgotten as this key comes
    expect_caption_row("");
    con.then([&] { EXPECT_EQ(screen_text(bottom, left, right), frame_row); });
    queue_keys(con, "C");  // still creates
    EXPECT_EQ(select(lines.text, lines.typing, 0, caption), pick_create);
}

TEST_F(pick_list_jumps, without_a_caption_the_digits_show_on_the_bottom_frame_row) {
    vnum_lines lines(area_vnums);
    std::string frame_row;
    con.then([&] { frame_row = screen_text(bottom, left, right); });
    queue_keys(con, "120");
    con.then([] {
        EXPECT_EQ(screen_text(bottom, left, left + 16), "\xC8\xCD Jump to: 120 \xCD")
            << screen_dump();
        EXPECT_EQ(screen_attrs(bottom, left + 2, left + 15), std::string(14, 'c'));
    });
    queue_keys(con, "{Backspace 3}");
    con.then([&] {
        EXPECT_EQ(screen_text(bottom, left, right), frame_row);
        EXPECT_EQ(screen_attrs(bottom, left, right), std::string(right - left + 1, '4'));
    });
    queue_keys(con, "{Esc}");
    EXPECT_EQ(select(lines.text, lines.typing, 0), pick_escape);
}

TEST_F(pick_list_jumps, enter_gives_typed_digits_that_match_no_line_where_they_may_be_chosen) {
    const struct {
        const char* keys;
        int chosen;
        const char* typed;
    } cases[] = {
        {"3002{Enter}", pick_typed, "3002"},
        {"30{Enter}", 5, "30"},                  // a prefix of #3001: that line
        {"3002~{Enter}", 5, ""},                 // forgotten: the highlighted line, where "3" led
        {"123456{Enter}", pick_typed, "12345"},  // a vnum has at most five digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        vnum_lines lines(area_vnums);
        lines.typing.typed_vnum_chosen = true;
        queue_keys_with_pauses(con, c.keys);
        EXPECT_EQ(select(lines.text, lines.typing, 2), c.chosen);
        EXPECT_EQ(list->typed, c.typed);
    }
}

TEST_F(pick_list_jumps, letters_go_to_the_next_line_starting_with_them_case_ignored) {
    const struct {
        const char* keys;
        int chosen;
    } cases[] = {
        {"k{Enter}", 3},                        // Key
        {"k~k{Enter}", 4},                      // again after the pause: the next one, Keyring
        {"k~k~k{Enter}", 3},                    // and round to the first
        {"KEYR{Enter}", 4},  {"c{Enter}", 1},   // "C" jumps where letters do, it does not leave
        {"cl{Enter}", 2},    {"cx{Enter}", 1},  // no line starts with "cx": the highlight stays
        {"l{Enter}", 5},     {"light s{Enter}", 6},  // a blank after the first letter is typed too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        std::string text = "(None)\nContainer\nClothing\nKey\nKeyring\nLight\nLight source";
        pick_typing typing;
        typing.jump = list_jump::letters;
        queue_keys_with_pauses(con, c.keys);
        EXPECT_EQ(select(text, typing, 0), c.chosen);
        EXPECT_TRUE(con.script_done());
    }
}

TEST_F(pick_list_jumps, without_jumps_typed_keys_do_nothing) {
    vnum_lines lines(area_vnums);
    lines.typing = {};
    const std::string frame_row = screen_text(bottom, left, right);
    queue_keys(con, "13{Backspace}k");
    con.then([] { EXPECT_EQ(screen_text(bottom, left + 1, left + 6), std::string(6, '\xCD')); });
    queue_keys(con, "{Enter}");
    EXPECT_EQ(select(lines.text, lines.typing, 2), 2);
}

}  // namespace
