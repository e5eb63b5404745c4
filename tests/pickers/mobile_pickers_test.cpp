/*
 * Opens the mobile picker on two mobiles and checks the chosen vnum, the frame colour, the caption
 * and the printed reference to one mobile.
 */
#include "pickers/mobile_pickers.h"

#include <gtest/gtest.h>

#include "base/owned_string.h"
#include "model/mob_class.h"
#include "support/editor_fixture.h"
#include "support/screen_text.h"

namespace {

class mobile_pickers : public editor_test {
protected:
    void SetUp() override {
        replace_string((new mob_class(int16_t{701}))->short_description, "the smith");
        replace_string((new mob_class(int16_t{700}))->short_description, "the keeper");
    }
};

TEST_F(mobile_pickers, list_the_short_descriptions_framed_in_red_with_the_caption) {
    con.extended(scan_down);
    con.key(key_enter);
    EXPECT_EQ(pick_mobile(700, false, "Pick a Shopkeeper", 8), 701);
    // The first call has closed its list, so a second one is left open on a new console by letting
    // its keys run out, and the checks read that screen.
    memory_console session;
    EXPECT_TRUE(
        session.run_until_keys_run_out([] { pick_mobile(700, false, "Pick a Shopkeeper", 8); }));
    EXPECT_EQ(screen_text(21, 30, 46), "Pick a Shopkeeper") << screen_dump();
    EXPECT_EQ(screen_text(8, 23, 39), "#700: the keeper ") << screen_dump();
    EXPECT_EQ(screen_attrs(6, 21, 59), std::string(39, '4'));
}

TEST_F(mobile_pickers, a_reference_shows_the_short_description) {
    // The field runs from column 10 to 30, so the 15 characters of the reference are followed by
    // six blanks.
    print_mobile_ref(701, 10, 3, 30, 15);
    EXPECT_EQ(screen_text(3, 10, 30), "#701: the smith      ");
}

}  // namespace
