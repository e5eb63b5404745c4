#include <gtest/gtest.h>

#include <string>

#include "platform/memory_console.h"
#include "shell/main_menu_script.h"
#include "shell/program.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/parse_error_catcher.h"
#include "support/temp_folder.h"

namespace {

class create_area_run : public editor_test {
protected:
    // "Create a New Area" with the number and the typed name.
    void create(int number, const char* name) {
        keys.choose(create_line);
        con.key('1');
        con.type(std::to_string(number) + "\r");
        con.key('2');
        con.type(std::string(name) + "\r");
        con.key(key_escape);
    }
    menu_script keys{con};
};

TEST_F(create_area_run, a_created_area_with_a_record_of_each_list_screen_saves_byte_for_byte) {
    create(12, "hall");
    keys.choose(edit_line);
    con.key(key_enter);  // "Edit Area Header"
    con.key('1');
    con.type("The Old Keep\r");
    con.key(key_escape);
    // "Edit Mobiles", "Edit Objects", "Edit Rooms", each the line after the one chosen
    // last: "C" makes a record and opens its editor, which Esc leaves, and Esc leaves
    // the list.
    for (int screen = 0; screen < 3; ++screen) {
        queue_keys(con, "{Down}{Enter}");
        con.key('C');
        queue_keys(con, "{Esc}");
        con.key(key_escape);
    }
    con.key(key_escape);  // leaves the editing menu
    keys.choose(save_line);
    keys.exit_program();  // saved: no question
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    // Every record got the first vnum of the area's hundred; the author nobody gave is
    // written as "Anon", so the name reads back whole. The end-to-end scenario expects the
    // same file.
    EXPECT_EQ(folder.read_file("HALL.ARE"),
              read_source_file("tests/shell/fixtures/HALL.created.ARE"));
}

}  // namespace
