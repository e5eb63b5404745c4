/*
 * Reads the text of shop and special blocks onto two mobiles and checks what they hold, then
 * checks the lines that they write back. The read helpers wrap a string in a text_file and a
 * read_context and hand it to the block reader. The readers attach records to mobiles already in
 * the list, so SetUp must make these first. Parse errors are judged by message and by the global
 * line_number.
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

// Mobiles 501 and 502, as if read from #MOBILES before the block under test.
class shop_and_special_blocks : public ::testing::Test {
protected:
    void SetUp() override {
        line_number = 0;
        // The pointer is not kept: the constructor puts the mobile in the list, where find_mobile
        // looks for it and clear_mob_list removes it.
        replace_string((new mob_class(502))->short_description, "a baker");
        replace_string((new mob_class(501))->short_description, "a smith");
    }
    void TearDown() override { clear_mob_list(); }

    void read_shops(const std::string& bytes) {
        text_file f_bytes(bytes);
        read_context f(f_bytes);
        read_shops_block(&f, current_records);
    }
    void read_specials(const std::string& bytes) {
        text_file f_bytes(bytes);
        read_context f(f_bytes);
        read_specials_block(&f, current_records);
    }
};

TEST_F(shop_and_special_blocks, a_shop_line_reads_and_writes_back) {
    // The two numbers after the buy types are not written back: 120 80 goes in and 100 100 comes
    // out. After the * the writer puts the short description, not the comment that was read.
    read_shops("501  5 9 -1 0 0  120 80  6 22  3 * the smith sells\n0\n");
    const mob_class& smith = *find_mobile(501);
    ASSERT_NE(smith.shop, nullptr);
    EXPECT_EQ(smith.shop->keeper, 501);
    EXPECT_EQ(smith.shop->buy_types[0], 5);
    EXPECT_EQ(smith.shop->buy_types[2], -1);
    EXPECT_EQ(smith.shop->open_hour, 6);
    EXPECT_EQ(smith.shop->close_hour, 22);
    EXPECT_EQ(smith.shop->race, 3);
    EXPECT_EQ(find_mobile(502)->shop, nullptr);
    EXPECT_EQ(written_text([&](area_output& out) { smith.write_shop(out); }),
              "501  5 9 -1 0 0  100 100  6 22  3 * a smith\n");
}

TEST_F(shop_and_special_blocks, a_shop_without_a_mobile_or_a_second_shop_is_dropped) {
    // The first shop wins: after the second line for 501 its race is still 3, not 6. The line for
    // 777 attaches to nothing, and reading goes on to the closing 0.
    read_shops(
        "501 1 0 0 0 0 100 100 1 2 3\n"
        "501 2 0 0 0 0 100 100 4 5 6 * second\n"
        "777 3 0 0 0 0 100 100 7 8 9 * nobody\n"
        "0\n");
    EXPECT_EQ(find_mobile(501)->shop->buy_types[0], 1);
    EXPECT_EQ(find_mobile(501)->shop->race, 3);
    EXPECT_EQ(find_mobile(502)->shop, nullptr);
}

TEST_F(shop_and_special_blocks, a_shared_vnum_serves_only_the_mobile_nearest_the_head) {
    mob_class* smith = find_mobile(501);
    mob_class* newer = new mob_class(501);
    // Both lines find the newer mobile, so the second is dropped as a repeat instead of passing to
    // the older one.
    read_shops("501 1 0 0 0 0 100 100 1 2 3\n501 2 0 0 0 0 100 100 4 5 6\n0\n");
    read_specials("M 501 spec_fido\nM 501 spec_thief\nS\n");
    ASSERT_NE(newer->shop, nullptr);
    EXPECT_EQ(newer->shop->buy_types[0], 1);
    EXPECT_STREQ(newer->special_function, "spec_fido");
    EXPECT_EQ(smith->shop, nullptr);
    EXPECT_EQ(smith->special_function, nullptr);
}

TEST_F(shop_and_special_blocks, a_shop_with_no_purchases_writes_five_zeros) {
    mob_class* baker = find_mobile(502);
    baker->shop = new shop_record;
    baker->shop->keeper = 502;
    EXPECT_EQ(written_text([&](area_output& out) { baker->write_shop(out); }),
              "502  0 0 0 0 0  100 100  0 23  0 * a baker\n");
}

TEST_F(shop_and_special_blocks, shop_lines_must_begin_with_a_number) {
    // The expected line is the number of line feeds passed before the error. In the second case
    // the feed after the shop and the blank line make 2; in the third the race is missing before
    // any feed, so 0.
    struct error_case {
        const char* bytes;
        int line;
    } cases[] = {
        {"* a comment\n0\n", 0},
        {"501 1 0 0 0 0 100 100 1 2 3\n\n* a comment\n0\n", 2},
        {"501 1 0 0 0 0 100 100 1 2", 0},
        {"501 1 0 0 0 0 100 100 1 2 3\n", 1},
    };
    for (const error_case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // SetUp runs once for the whole test, so the previous case's count would otherwise carry
        // over.
        line_number = 0;
        expect_parse_error([&] { read_shops(c.bytes); }, "Integer Expected", c.line);
    }
}

TEST_F(shop_and_special_blocks, specials_attach_to_the_first_line_of_each_mobile) {
    read_specials(
        "* a comment line\n"
        "M 501 spec_fido  * the smith\n"
        "M 501 spec_thief\n"
        "M 777 spec_lost\n"
        "S\n");
    EXPECT_STREQ(find_mobile(501)->special_function, "spec_fido");
    EXPECT_EQ(find_mobile(502)->special_function, nullptr);
}

TEST_F(shop_and_special_blocks, the_entry_letter_is_not_tested) {
    // A leading digit is taken as the letter, so "1502" names mobile 502.
    read_specials("1502 spec_bake\nX501 spec_forge\nS");
    EXPECT_STREQ(find_mobile(502)->special_function, "spec_bake");
    EXPECT_STREQ(find_mobile(501)->special_function, "spec_forge");
}

TEST_F(shop_and_special_blocks, a_special_line_writes_vnum_name_and_short_description) {
    mob_class* smith = find_mobile(501);
    replace_string(smith->special_function, "spec_one_spell");
    EXPECT_EQ(written_text([&](area_output& out) { smith->write_special(out); }),
              "M 501 spec_one_spell  * a smith\n");
}

TEST_F(shop_and_special_blocks, specials_cut_short_end_in_a_parse_error) {
    const std::string whole = "* comment\nM 501 spec_fido * x\nS";
    // The bound leaves out the whole text, which ends in the S that closes the block. Even a cut
    // just before that S must throw.
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(whole.substr(0, length));
        EXPECT_THROW(read_specials(whole.substr(0, length)), parse_failure);
    }
}

}  // namespace
