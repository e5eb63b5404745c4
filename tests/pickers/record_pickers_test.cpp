/*
 * Tests the shared record picker and the reference printer on a record type made for the purpose,
 * so no real model class is needed. The fixture owns the records and links them in a given order;
 * pick passes the list head and a pointer to the name member. Where the screen matters, the picker
 * runs until its keys run out and the open list is read. Where the choice matters, the keys are
 * queued first and the returned vnum is compared.
 */
#include "pickers/record_pickers.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "platform/memory_console.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

// A made-up record kind: the pickers need only the links, the vnum and a name.
struct named_record {
    named_record* next;
    int16_t vnum;
    char* name;
    std::string text;
};

class record_pickers : public ::testing::Test {
protected:
    // Records in list order with the given vnums, named "Record <vnum>".
    void make_records(std::initializer_list<int16_t> vnums) {
        for (int16_t vnum : vnums) append(vnum, "Record " + std::to_string(vnum));
    }
    void make_unnamed(int16_t vnum) { append(vnum, std::nullopt); }
    void append_named(int16_t vnum, const std::string& name) { append(vnum, name); }

    int16_t pick(int16_t current, bool offer_none, const char* caption = nullptr) {
        return pick_record(head_, &named_record::name, current, mob_colours,
                           {offer_none, caption, 8});
    }

    named_record* head_ = nullptr;

private:
    void append(int16_t vnum, const std::optional<std::string>& name) {
        records_.push_back({nullptr, vnum, nullptr, name.value_or("")});
        named_record& added = records_.back();
        // The name points into the text of the record itself, so it is set only once the record is
        // in the deque. If the record moved later, this pointer and the links to it would dangle.
        // Without a name the pointer stays null.
        if (name) added.name = &added.text[0];
        append_record(head_, &added);
    }
    // A deque keeps every record where it is as records are added.
    std::deque<named_record> records_;
};

// The line of the pick list (0-based) shown in the highlight colour 15.
int highlighted_row_line() {
    for (int row = 8; row <= 18; ++row)
        if (screen_attrs(row, 23, 58) == std::string(36, 'f')) return row - 8;
    return -1;
}

TEST_F(record_pickers, open_on_the_current_record) {
    make_records({3000, 3001, 3002, 3003});
    struct {
        int16_t current;
        bool offer_none;
        int line;
    } cases[] = {{3002, false, 2}, {3002, true, 3}, {4000, false, 0}, {4000, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " none=" << c.offer_none);
        memory_console session;
        EXPECT_TRUE(session.run_until_keys_run_out([&] { pick(c.current, c.offer_none); }));
        EXPECT_EQ(highlighted_row_line(), c.line) << screen_dump();
    }
    memory_console session;
    EXPECT_TRUE(session.run_until_keys_run_out([&] { pick(3000, true); }));
    EXPECT_EQ(screen_text(8, 23, 28), "(None)");
    EXPECT_EQ(screen_text(9, 23, 41), "#3000: Record 3000 ");
    EXPECT_EQ(screen_attrs(6, 21, 59), std::string(39, '4')) << "framed in the kind's colour";
}

TEST_F(record_pickers, results_map_to_vnums) {
    make_records({3000, 3001, 3002});
    struct {
        bool offer_none;
        int downs;
        int last_key;
        int16_t expected;
    } cases[] = {
        {false, 1, key_enter, 3001}, {true, 0, key_enter, -1},  {true, 3, key_enter, 3002},
        {false, 0, key_escape, 77},  {true, 2, key_escape, 77}, {false, 0, 'C', 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "downs=" << c.downs << " none=" << c.offer_none);
        memory_console session;
        for (int i = 0; i < c.downs; ++i) session.extended(scan_down);
        session.key(c.last_key);
        EXPECT_EQ(pick(77, c.offer_none), c.expected);
    }
}

TEST_F(record_pickers, with_a_caption_esc_and_create_give_minus_one) {
    make_records({700});
    // The current record 700 is in the list, so -1 cannot be mistaken for the current number being
    // kept.
    for (int key : {(int)key_escape, (int)'C', (int)'c'}) {
        SCOPED_TRACE(key);
        memory_console session;
        session.key(key);
        EXPECT_EQ(pick(700, false, "Pick a Shopkeeper"), -1);
    }
    memory_console session;
    EXPECT_TRUE(session.run_until_keys_run_out([&] { pick(700, false, "Pick a Shopkeeper"); }));
    EXPECT_EQ(screen_text(21, 30, 46), "Pick a Shopkeeper") << screen_dump();
}

TEST_F(record_pickers, records_are_listed_in_vnum_order_and_the_list_keeps_its_own) {
    make_records({3002, 3000, 3010, 3001});
    memory_console session;
    EXPECT_TRUE(session.run_until_keys_run_out([&] { pick(3010, true); }));
    const char* const shown[] = {"(None)", "#3000:", "#3001:", "#3002:", "#3010:"};
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(screen_text(8 + line, 23, 28), shown[line]) << screen_dump();
    EXPECT_EQ(highlighted_row_line(), 4);
    // The picker sorts only what it shows. Relinking the records would change the order of the
    // caller's list, so the first two must still be 3002 and 3000.
    EXPECT_EQ(head_->vnum, 3002);
    EXPECT_EQ(head_->next->vnum, 3000);

    const struct {
        const char* keys;
        int16_t chosen;
    } cases[] = {{"{Up}{Enter}", 3001},  {"301{Enter}", 3010},  {"3{Enter}", 3000},
                 {"{End}{Enter}", 3010}, {"{Home}{Enter}", -1}, {"4{Enter}", 3002}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        queue_keys(session, c.keys);
        EXPECT_EQ(pick(3002, true), c.chosen);
    }
}

TEST_F(record_pickers, an_empty_list_keeps_the_current_number) {
    memory_console con;
    con.key(key_enter);
    EXPECT_EQ(pick(42, false), 42);
}

TEST_F(record_pickers, long_lists_are_not_cut_by_the_work_buffer) {
    // If the list were cut short, 5000 would not be found and the bar would open on the first
    // line, from where one page down cannot reach the last record.
    for (int v = 1; v <= 5000; ++v) make_unnamed(static_cast<int16_t>(v));
    memory_console con;
    con.extended(scan_page_down);  // from the last line: stays there
    con.key(key_enter);
    EXPECT_EQ(pick(5000, false), 5000);
}

TEST_F(record_pickers, references_show_number_and_name) {
    make_records({5});
    make_unnamed(6);
    struct {
        int16_t number;
        const char* shown;
    } cases[] = {
        {5, "#5: Record 5"}, {6, "#6: "}, {7, "#7: (Unknown)"}, {0, "(None)"}, {-1, "(None)"},
    };
    memory_console con;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // All cases print over the same field without clearing it first, so the short "#6: " also
        // shows that the rest of "#5: Record 5" is blanked.
        print_record_ref(head_, &named_record::name, c.number, 10, 3, 40, 15);
        std::string expected = c.shown;
        expected.resize(31, ' ');
        EXPECT_EQ(screen_text(3, 10, 40), expected);
        EXPECT_EQ(screen_attrs(3, 10, 40), std::string(31, 'f'));
    }
}

TEST_F(record_pickers, a_name_with_a_line_feed_is_one_line_and_the_line_chosen_is_its_record) {
    append_named(3000, "two\nlines");
    make_records({3001});
    memory_console session;
    queue_keys(session, "{Down 2}{Enter}");  // two lines only: the second stays chosen
    EXPECT_EQ(pick(0, false), 3001);
}

}  // namespace
