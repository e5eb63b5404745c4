#include "editors/extra_desc_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/owned_string.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

class extra_desc_editor : public editor_test {
protected:
    ~extra_desc_editor() override { free_extra_descriptions(list); }

    void add(std::initializer_list<const char*> keywords) {
        for (const char* k : keywords) replace_string(append_extra_description(list)->keywords, k);
    }
    std::vector<std::string> keywords() const {
        std::vector<std::string> all;
        for (const extra_description* e = list; e; e = e->next)
            all.push_back(e->keywords ? e->keywords : "(null)");
        return all;
    }
    // Runs the list screen on the keys and checks that they were all used.
    void edit(const std::string& keys, colour_set colours = obj_colours) {
        queue_keys(con, keys);
        edit_extra_descriptions(list, colours);
        EXPECT_TRUE(con.script_done());
    }

    extra_description* list = nullptr;
};

using strings = std::vector<std::string>;

TEST_F(extra_desc_editor, a_new_record_gets_its_keywords_and_description) {
    add({"statue"});
    // "C" adds at the end; "1" and "2" open the text editor, which Esc leaves.
    edit(
        "C1door oak{Esc}"
        "2A heavy door.{Esc}{Esc}{Esc}");
    EXPECT_EQ(keywords(), (strings{"statue", "door oak"}));
    EXPECT_STREQ(list->next->description, "A heavy door.");
}

TEST_F(extra_desc_editor, leaving_a_new_record_without_keywords_asks_before_deleting_it) {
    edit("C{Esc}Y{Esc}");  // Y: the record goes
    EXPECT_EQ(list, nullptr);

    edit("C{Esc}y{Esc}");  // y as well
    EXPECT_EQ(list, nullptr);

    // N keeps the window open, so the record can still be given keywords.
    edit("C{Esc}N1lamp{Esc}{Esc}{Esc}");
    EXPECT_EQ(keywords(), (strings{"lamp"}));
}

TEST_F(extra_desc_editor, the_question_shows_its_text_over_the_window) {
    add({""});
    queue_keys(con, "\r{Esc}");
    ASSERT_TRUE(con.run_until_keys_run_out([&] { edit_extra_descriptions(list, obj_colours); }));
    EXPECT_NE(find_on_screen(" Extra Description has no Keywords and"), 0) << screen_dump();
    EXPECT_NE(find_on_screen(" will be Deleted.  Continue(Y/N)?"), 0) << screen_dump();
}

TEST_F(extra_desc_editor, keywords_of_blanks_only_count_as_none_and_read_empty_ones_too) {
    add({"  \t ", "", "door"});
    // The first two ask; the third has keywords and leaves without a question.
    edit("\r{Esc}Y\r{Esc}Y\r{Esc}{Esc}");
    EXPECT_EQ(keywords(), (strings{"door"}));
}

TEST_F(extra_desc_editor, star_deletes_at_once_and_the_owner_head_moves_on) {
    add({"first", "second", "third"});
    extra_description* second = list->next;
    edit("\r*{Esc}");
    EXPECT_EQ(list, second);
    EXPECT_EQ(keywords(), (strings{"second", "third"}));

    free_extra_descriptions(list);
    add({"only"});
    edit("\r*\r");  // Enter on the empty list leaves it
    EXPECT_EQ(list, nullptr);
}

TEST_F(extra_desc_editor, a_line_feed_in_keywords_shows_as_a_blank_and_each_line_is_its_record) {
    add({"one\ntwo", "three"});
    std::string first_line;
    con.then([&] { first_line = screen_text(8, 23, 35); });
    edit("{Down}\r*{Esc}");
    EXPECT_EQ(first_line, "one two      ");
    EXPECT_EQ(keywords(), (strings{"one\ntwo"}));
}

// Objects and rooms show the same screens in their own frame and hot-key colours.
TEST_F(extra_desc_editor, each_owner_has_its_colours) {
    struct owner_case {
        const char* owner;
        colour_set colours;
        std::string frame;  // one hex digit per cell
        std::string hot;
    };
    const std::vector<owner_case> cases = {{"object", obj_colours, "8", "f"},
                                           {"room", room_colours, "2", "a"}};
    for (const owner_case& c : cases) {
        SCOPED_TRACE(c.owner);
        add({"door"});
        auto shown_after = [&](const char* keys) {
            queue_keys(con, keys);
            return con.run_until_keys_run_out([&] { edit_extra_descriptions(list, c.colours); });
        };
        ASSERT_TRUE(shown_after(""));
        EXPECT_EQ(screen_text(21, 22, 58), "Press 'C' to Add an Extra Description");
        EXPECT_EQ(screen_attrs(6, 21, 59), std::string(39, c.frame[0]));
        EXPECT_EQ(screen_attrs(21, 22, 58), std::string(37, c.hot[0]));

        ASSERT_TRUE(shown_after("\r"));
        EXPECT_EQ(screen_attrs(9, 18, 63), std::string(46, c.frame[0]));
        EXPECT_EQ(screen_text(11, 20, 62), "1. Edit Keywords: door                     ");
        EXPECT_EQ(screen_attrs(11, 20, 22), c.hot + c.hot + "7");
        EXPECT_EQ(screen_attrs(11, 38, 41), "ffff");
        EXPECT_EQ(screen_text(12, 20, 40), "2. Edit Description  ");
        EXPECT_EQ(screen_text(14, 20, 52), "*. Delete this Extra Desciption  ");
        free_extra_descriptions(list);
    }
}

}  // namespace
