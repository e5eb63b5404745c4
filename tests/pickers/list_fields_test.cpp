/*
 * Prints the names of a value and of a flag set from list files into fixed columns of the screen,
 * and checks both the text and its colour.
 */
#include "pickers/list_fields.h"

#include <gtest/gtest.h>

#include "platform/memory_console.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

TEST(list_name_printers, show_the_name_as_a_field) {
    temp_folder folder;
    memory_console con;
    folder.write_file("DOORS.LST", "None~ 0\nDoor~ 1\nEND~\n");
    folder.write_file("RFLAGS.LST", "Dark~ 1\nNo Mobiles~ 4\nEND~\n");

    // Marks around the field show that it is blanked to its last column and no further.
    for (int row : {11, 12}) {
        console_goto(1, row);
        console_write(std::string(80, 'x').c_str());
    }
    value_name(1, "DOORS.LST", 32, 11, 45, 15);
    EXPECT_EQ(screen_text(11, 31, 46), "xDoor          x") << screen_dump();
    EXPECT_EQ(screen_attrs(11, 32, 45), std::string(14, 'f'));
    // The list has entries for 1 and for 4 but none for 5, so the sum of two flags shows as
    // (Unknown) and not as both names.
    flags_name(5, "RFLAGS.LST", 32, 12, 45, 14);
    EXPECT_EQ(screen_text(12, 31, 46), "x(Unknown)     x") << screen_dump();
    EXPECT_EQ(screen_attrs(12, 32, 45), std::string(14, 'e'));
}

}  // namespace
