/*
 * Opens the object picker on two objects and checks the chosen vnum, the frame colour and the
 * printed reference to one object.
 */
#include "pickers/object_pickers.h"

#include <gtest/gtest.h>

#include "base/owned_string.h"
#include "model/obj_class.h"
#include "support/editor_fixture.h"
#include "support/screen_text.h"

namespace {

class object_pickers : public editor_test {
protected:
    void SetUp() override {
        replace_string((new obj_class(int16_t{902}))->short_description, "a key");
        replace_string((new obj_class(int16_t{901}))->short_description, "a lamp");
    }
};

TEST_F(object_pickers, list_the_short_descriptions_framed_in_grey_and_give_the_chosen_vnum) {
    con.extended(scan_down);
    con.key(key_enter);
    EXPECT_EQ(pick_object(901, false), 902);
    // A new console with no keys leaves the list open, so its rows and frame can be read after the
    // call.
    memory_console session;
    EXPECT_TRUE(session.run_until_keys_run_out([] { pick_object(901, false); }));
    EXPECT_EQ(screen_text(8, 23, 35), "#901: a lamp ") << screen_dump();
    EXPECT_EQ(screen_attrs(6, 21, 59), std::string(39, '8'));
}

TEST_F(object_pickers, a_reference_shows_the_short_description) {
    // The field is 21 columns wide and the reference 11 characters long, so ten blanks must fill
    // it up.
    print_object_ref(902, 10, 3, 30, 15);
    EXPECT_EQ(screen_text(3, 10, 30), "#902: a key          ");
}

}  // namespace
