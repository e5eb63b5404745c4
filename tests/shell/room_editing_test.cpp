#include <gtest/gtest.h>

#include <string>

#include "model/room_class.h"
#include "platform/console.h"
#include "platform/memory_console.h"
#include "shell/main_menu_script.h"
#include "shell/program.h"
#include "support/area_file_loading.h"
#include "support/key_script.h"
#include "support/parse_error_catcher.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

// An area of one room, 100, in the form the program saves it; the rest of the room's
// entry, resets, room special and trigger lines are added where the file holds them.
std::string area_file(const std::string& more_rooms, const std::string& resets,
                      const std::string& rspecs, const std::string& triggers) {
    return "\n#AREA { 1 50} Wren     Alpha~  F 0\n\n\n#MOBILES\n#0\n\n\n#OBJECTS\n#0\n\n\n"
           "#ROOMS\n#100\nA Room~\nYou see an empty room.\n~\n1 0 1\nS\n" +
           more_rooms + "#0\n\n\n#RESETS\n" + resets + "S\n\n\n#SHOPS\n0\n\n\n#SPECIALS\nS\n\n" +
           "#RSPECS\n" + rspecs + "S\n\n#TRIGGERS\n" + triggers + "S\n\n#$\n\n";
}

class room_editing : public ::testing::Test {
protected:
    void SetUp() override { folder.add_shipped_list_files(); }
    temp_folder folder;
};

TEST_F(room_editing, a_room_made_in_the_forms_is_saved_whole_and_walked_through) {
    folder.write_file("ALPHA.ARE", area_file("", "", "", ""));
    memory_console con;
    menu_script menu(con);
    menu.load(0);
    menu.choose(edit_line);
    queue_keys(con, "{Down 3}\r");  // Edit Rooms
    queue_keys(con, "C");           // room 101, in its form
    queue_keys(con,
               "1Hall\x1b"
               "2A bare hall.\x1b"
               "3{Down 2}\r"
               "4{Down 3}\r\x1b");
    // North to room 100 (listed before the new room) through a locked oak door.
    queue_keys(con,
               "N"
               "1{Down}\r"
               "2{Down}\r"
               "3door\r"
               "444"
               "7oak door\x1b"
               "\x1b");
    queue_keys(con, "e6A blank wall.\x1b\x1b");
    queue_keys(con, "7{Down 3}\r\r");  // block_exit, fired going north
    queue_keys(con,
               "5C1sign\x1b"
               "2Keep out.\x1b\x1b\x1b");
    queue_keys(con, "6{Down 8}\r");   // rspec_shrine
    queue_keys(con, "\x1b\x1b\x1b");  // the form, the room list, the area menu
    menu.choose(save_line);
    menu.choose(walk_line);
    con.type("goto 101\rn\rquit\r");
    menu.exit_program();
    con.key('n');  // the walk-through counts as a change: no second save
    std::string walked;
    stdout_set_recorder(&walked);
    EXPECT_EQ(run_program(), 0);
    stdout_set_recorder(nullptr);
    EXPECT_TRUE(con.script_done());

    const std::string room_101 =
        "#101\nHall~\nA bare hall.\n~\n1 8 3\n"
        "D0\n\n~\ndoor~\n1 0 100\nO\noak door~\n"
        "D1\nA blank wall.\n~\n~\n0 0 0\n"
        "E\nsign~\nKeep out.\n~\n"
        "S\n";
    EXPECT_EQ(folder.read_file("ALPHA.ARE"),
              area_file(room_101, "D 0 101 0 2  * Hall\n", "D 101 rspec_shrine  * Hall\n",
                        "P 101 0 block_exit  * Hall\n"));
    EXPECT_NE(walked.find("n\n* You just passed through a door of type Door.\n"
                          "* It had been reset to Locked.\n"
                          "* TRIGGER - block_exit(Prevent)\n"),
              std::string::npos)
        << walked;
}

TEST_F(room_editing,
       a_typed_vnum_of_another_area_is_saved_and_read_back_and_a_prefix_picks_a_room) {
    folder.write_file("ALPHA.ARE",
                      area_file("#101\nHall~\nA bare hall.\n~\n1 8 3\nS\n", "", "", ""));
    memory_console con;
    menu_script menu(con);
    menu.load(0);
    menu.choose(edit_line);
    queue_keys(con, "{Down 3}\r");  // Edit Rooms
    queue_keys(con, "\r");          // room 100
    queue_keys(con, "N13001\r");    // north to room 3001 of another area
    queue_keys(con, "2{Down}\r");   // a door
    queue_keys(con, "53050\r");     // locked by object 3050 of another area
    con.then([] {
        EXPECT_NE(find_on_screen("To Room: #3001: (Unknown)"), 0) << screen_dump();
        EXPECT_NE(find_on_screen("Key: #3050: (Unknown)"), 0) << screen_dump();
    });
    queue_keys(con, "\x1b");
    queue_keys(con, "E110\r");  // "10" begins the vnums 100 and 101: the first of them
    con.then([] { EXPECT_NE(find_on_screen("To Room: #100: A Room"), 0) << screen_dump(); });
    queue_keys(con, "\x1b\x1b\x1b\x1b");  // the exit, the room, the room list, the area menu
    menu.choose(save_line);
    menu.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());

    const std::string saved = folder.read_file("ALPHA.ARE");
    EXPECT_NE(saved.find("#100\nA Room~\nYou see an empty room.\n~\n1 0 1\n"
                         "D0\n\n~\n~\n1 3050 3001\nD1\n\n~\n~\n0 0 100\nS\n"),
              std::string::npos)
        << saved;
    area_class area;
    load_area_text(area, saved);
    const room_class* room = find_room(100);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->exits[0].to_room, 3001);
    EXPECT_EQ(room->exits[0].key, 3050);
    EXPECT_EQ(room->exits[1].to_room, 100);
    area.clear();
}

}  // namespace
