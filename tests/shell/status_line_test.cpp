// The status line under the main menu and the editing menu: which area is loaded, whether
// it is changed, and what the last action did, after each kind of action.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/memory_console.h"
#include "shell/main_menu_script.h"
#include "shell/program.h"
#include "support/editor_fixture.h"
#include "support/file_size_limit.h"
#include "support/key_script.h"
#include "support/screen_text.h"

namespace {

const char one_room_area[] =
    "\n#AREA { 1 50} Wren     Wren's Nest~  F 0\n\n\n#MOBILES\n#0\n\n\n#OBJECTS\n#0\n\n\n"
    "#ROOMS\n#1200\nA Room~\nYou see an empty room.\n~\n12 0 1\nS\n#1201\nA Hall~\nA hall.\n~\n"
    "12 0 1\nS\n#0\n\n\n#RESETS\nS\n\n\n#SHOPS\n0\n\n\n#SPECIALS\nS\n\n#RSPECS\nS\n\n"
    "#TRIGGERS\nS\n\n#$\n\n";

// The area's facts at the left, the message at the right (ending at column 79).
std::string status_row(const std::string& facts, const std::string& message) {
    std::string row = " " + facts;
    row += std::string(79 - row.size() - message.size(), ' ') + message + " ";
    return row;
}

class status_line : public editor_test {
protected:
    status_line() { folder.write_file("NEST.ARE", one_room_area); }

    // Checks row 25 once the keys so far have run.
    void expect_row(const std::string& row) {
        con.then([row] { EXPECT_EQ(screen_text(25), row) << screen_dump(); });
    }
    // Runs the program until it waits for a key after the script.
    void run() {
        EXPECT_TRUE(con.run_until_keys_run_out([] { run_program(); }));
    }

    menu_script keys{con};
};

TEST_F(status_line, names_the_loaded_file_and_what_the_load_found_until_the_next_action) {
    expect_row(status_row("No Area", ""));
    keys.load(0);
    const std::string facts = "File NEST.ARE  Area 12";
    expect_row(status_row(facts, "Loaded NEST.ARE: 0 mobiles, 0 objects, 2 rooms"));
    // Labels in colour 8, values in colour 7.
    con.then(
        [] { EXPECT_EQ(screen_attrs(25, 1, 23), "88888877777777888888877") << screen_dump(); });
    keys.choose(credits_line);
    con.key(key_enter);
    expect_row(status_row(facts, ""));
    run();
}

TEST_F(status_line, save_names_the_file_and_its_line_count_and_clears_the_changed_mark) {
    keys.load(0);
    keys.choose(walk_line);
    con.type("quit\r");
    expect_row(status_row("File NEST.ARE  Area 12  Changed", ""));
    keys.choose(save_line);
    con.then([this] {
        const std::string saved = folder.read_file("NEST.ARE");
        const long lines = std::count(saved.begin(), saved.end(), '\n');
        EXPECT_EQ(screen_text(25),
                  status_row("File NEST.ARE  Area 12",
                             "Saved NEST.ARE (" + std::to_string(lines) + " lines)"))
            << screen_dump();
    });
    run();
}

TEST_F(status_line, a_failed_save_keeps_the_words_of_its_message_window) {
    std::optional<file_size_limit> limit;
    keys.load(0);
    keys.choose(walk_line);
    con.type("quit\r");
    con.then([&limit] { limit.emplace(64); });
    keys.choose(save_line);
    con.then([&limit] { limit.reset(); });
    con.key(key_enter);  // closes the failure's message window
    expect_row(
        status_row("File NEST.ARE  Area 12  Changed", "File Couldn't be Written. Not Saved."));
    run();
}

TEST_F(status_line, create_names_the_new_area_and_marks_it_changed) {
    keys.choose(create_line);
    con.key('1');
    con.type("12\r");
    con.key('2');
    con.type("hall\r");
    con.key(key_escape);
    expect_row(status_row("File HALL.ARE  Area 12  Changed", "Created area 12"));
    keys.choose(create_line);
    con.key('N');  // not saved first
    con.key('1');
    con.type("5\r");  // a number but no file name: nothing is created
    con.key(key_escape);
    con.key(key_enter);  // closes the refusal
    expect_row(status_row("No Area", "Illegal Filename. Area not Created."));
    run();
}

TEST_F(status_line, revnum_reports_in_the_editing_menu_and_stays_in_the_main_menu) {
    keys.load(0);
    keys.choose(edit_line);
    expect_row(status_row("File NEST.ARE  Area 12  Changed", ""));
    queue_keys(con, "{Up}{Enter}");  // "Other Options", the last line
    con.type("2140\rV");             // hundred 12 becomes 40
    con.key(key_escape);             // leaves Other Options
    const std::string message = "Re-vnumbered 2 records";
    expect_row(status_row("File NEST.ARE  Area 40  Changed", message));
    con.key(key_escape);
    expect_row(status_row("File NEST.ARE  Area 40  Changed", message));
    keys.choose(edit_line);
    con.key(key_enter);  // "Edit Area Header": a new action that reports nothing
    con.key(key_escape);
    expect_row(status_row("File NEST.ARE  Area 40  Changed", ""));
    run();
}

}  // namespace
