#include "shell/program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "format/read_state.h"
#include "model/area_class.h"
#include "platform/console.h"
#include "platform/memory_console.h"
#include "shell/main_menu_script.h"
#include "shell/start_up_check.h"
#include "shell/terminal_parse_error.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "support/temp_folder.h"

namespace {

constexpr int menu_first_row = 10;  // the first menu line; the bar covers columns 31-49

// The highlighted main-menu line (0-6), read from the bar's colour, or -1.
int highlighted_line() {
    for (int line = 0; line < 7; ++line)
        if (screen_attrs(menu_first_row + line, 31, 49) == std::string(19, 'f')) return line;
    return -1;
}

class main_menu : public editor_test {
protected:
    // Runs the program until it waits for a key after the script.
    void run_until_waiting(memory_console& session) {
        EXPECT_TRUE(session.run_until_keys_run_out([] { run_program(); }));
    }
};

TEST_F(main_menu, start_up_checks_eighteen_list_files_then_shows_the_menu) {
    std::string transcript;
    stdout_set_recorder(&transcript);
    run_until_waiting(con);
    stdout_set_recorder(nullptr);

    EXPECT_EQ(
        transcript,
        "Checking file: ACTIONS.LST\nChecking file: AFFECTS.LST\nChecking file: APPLIES.LST\n"
        "Checking file: DOORS.LST\nChecking file: DAMTYPES.LST\nChecking file: ITYPES.LST\n"
        "Checking file: LIQTYPES.LST\nChecking file: OBJFLAGS.LST\nChecking file: RFLAGS.LST\n"
        "Checking file: SECTORS.LST\nChecking file: WEARLOC.LST\nChecking file: WEARFLAG.LST\n"
        "Checking file: KLANG.LST\nChecking file: PLANG.LST\nChecking file: SPECFUNS.LST\n"
        "Checking file: RSPECS.LST\nChecking file: SPELLS.LST\nChecking file: TRIGGERS.LST\n");
    EXPECT_FALSE(console_cursor_visible());
    // The menu window: frame in colour 3, text in 7, the bar on the first line in 15.
    EXPECT_EQ(screen_text(8, 30, 50), "\xC9" + std::string(19, '\xCD') + "\xBB") << screen_dump();
    EXPECT_EQ(screen_text(18, 30, 50), "\xC8" + std::string(19, '\xCD') + "\xBC") << screen_dump();
    EXPECT_EQ(screen_attrs(8, 30, 50), std::string(21, '3'));
    const char* lines[] = {
        "Create a New Area", "Load an Area", "Edit Current Area", "Save Area", "Walk-Through Mode",
        "Credits",           "Exit"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(lines[i]);
        std::string row = screen_text(menu_first_row + i, 32, 48);
        EXPECT_EQ(row.substr(0, std::string(lines[i]).size()), lines[i]) << screen_dump();
    }
    EXPECT_EQ(highlighted_line(), 0) << screen_dump();
    EXPECT_EQ(screen_attrs(menu_first_row + 1, 31, 49), std::string(19, '7'));
    EXPECT_EQ(screen_text(1, 1, 80), std::string(80, ' ')) << "the check's lines are cleared";
}

// Files that pass without a report only when read in their own entry form: the name
// lists end at "END" (the marked forms read on past it), the spell list reads a number
// and stops at its "X" marker, the trigger list reads no number and stops at "X" too.
TEST_F(main_menu, each_list_file_is_checked_in_its_own_form) {
    folder.write_file("SPECFUNS.LST", "spec_a~ END~ ab\ncd~");
    folder.write_file("RSPECS.LST", "rspec_a~ END~ ab\ncd~");
    folder.write_file("SPELLS.LST", "S Armor~ 1 X\nZ~");
    folder.write_file("TRIGGERS.LST", "A on_enter~ X\nZ~");
    std::string transcript;
    stdout_set_recorder(&transcript);
    run_until_waiting(con);
    stdout_set_recorder(nullptr);
    EXPECT_EQ(transcript.find("Newline"), std::string::npos) << transcript;
    EXPECT_EQ(highlighted_line(), 0) << screen_dump();
}

TEST_F(main_menu, esc_moves_the_highlight_to_exit_and_enter_ends) {
    con.key(key_escape);
    con.key(key_enter);
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
    EXPECT_TRUE(console_cursor_visible());
    EXPECT_EQ(console_colour(), 7);
    EXPECT_EQ(screen_text(10), std::string(80, ' ')) << screen_dump();
}

TEST_F(main_menu, up_and_down_wrap_around) {
    con.extended(scan_up);  // from the first line to Exit
    con.key(key_enter);     // Exit, unchanged area: ends at once
    EXPECT_EQ(run_program(), 0);

    memory_console again;
    again.key(key_escape);  // Esc is no choice: the menu returns, highlight on Exit
    again.extended(scan_down);
    run_until_waiting(again);
    EXPECT_EQ(highlighted_line(), 0) << screen_dump();
}

// Which answers to the exit question end the program after a change.
TEST_F(main_menu, exit_question_after_editing) {
    struct {
        int key;
        bool ends;
    } cases[] = {{'n', true}, {'N', true}, {'x', false}, {key_escape, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        memory_console session;
        menu_script keys(session);
        keys.choose(edit_line);  // counts as a change even with no area
        session.key(key_enter);  // closes "No Area Created or Loaded."
        keys.choose(exit_line);
        if (c.key == 0)
            session.extended(scan_up);  // an extended key answers with its leading zero
        else
            session.key(c.key);
        if (c.ends) {
            EXPECT_EQ(run_program(), 0);
            EXPECT_TRUE(session.script_done());
        } else {
            run_until_waiting(session);
            EXPECT_EQ(highlighted_line(), 6) << screen_dump();
        }
    }
}

TEST_F(main_menu, save_without_area_clears_the_change_mark) {
    menu_script keys(con);
    keys.choose(edit_line);  // a change
    con.key(key_enter);      // closes "No Area Created or Loaded."
    keys.choose(save_line);
    keys.exit_program();  // no question now
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(con.script_done());
}

TEST_F(main_menu, credits_stay_until_a_key_then_the_menu_returns) {
    menu_script(con).choose(credits_line);
    run_until_waiting(con);
    EXPECT_NE(find_on_screen("ORLEN'S ZONEWRIGHT"), 0) << screen_dump();

    memory_console again;
    menu_script(again).choose(credits_line);
    again.key('q');
    run_until_waiting(again);
    EXPECT_EQ(find_on_screen("ORLEN'S ZONEWRIGHT"), 0) << screen_dump();
    EXPECT_EQ(highlighted_line(), 5) << screen_dump();
}

TEST_F(main_menu, the_find_keys_ask_for_a_text_and_the_menu_comes_back_on_its_line) {
    for (int key : {6, int('/')}) {
        SCOPED_TRACE(key);
        memory_console session;
        session.extended(scan_down);
        session.key(key);
        session.then([] { EXPECT_NE(find_on_screen("Find:"), 0) << screen_dump(); });
        queue_keys(session, "dragon\r");
        session.then([] { EXPECT_NE(find_on_screen("Nothing Found."), 0) << screen_dump(); });
        session.key(key_enter);
        run_until_waiting(session);
        EXPECT_EQ(highlighted_line(), 1) << screen_dump();
    }
    // Finding nothing changed nothing: Exit asks no question.
    memory_console session;
    menu_script keys(session);
    session.key(6);
    queue_keys(session, "dragon\r\r");
    keys.exit_program();
    EXPECT_EQ(run_program(), 0);
    EXPECT_TRUE(session.script_done());
}

// A FIFO in a list file's place must not hang the start-up, nor a folder be read.
TEST_F(main_menu, list_file_that_cannot_be_read_is_reported_and_the_menu_still_comes) {
    const struct {
        const char* what;
        int (*replace)(const char* name);
    } cases[] = {
        {"missing", [](const char*) { return 0; }},
        {"a FIFO", [](const char* name) { return ::mkfifo(name, 0600); }},
        {"a folder", [](const char* name) { return ::mkdir(name, 0700); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all("RSPECS.LST");
        ASSERT_EQ(c.replace("RSPECS.LST"), 0);
        memory_console menu_con;
        std::string transcript;
        stdout_set_recorder(&transcript);
        run_until_waiting(menu_con);
        stdout_set_recorder(nullptr);
        EXPECT_NE(transcript.find("Checking file: RSPECS.LST\n Could not open file.\n"),
                  std::string::npos)
            << transcript;
        EXPECT_EQ(menu_con.paused_seconds(), 2);
        EXPECT_EQ(highlighted_line(), 0) << screen_dump();
    }
}

// A malformed list file ends the program at start-up: the message and its line below the
// check's report, in colour 7 with the cursor shown, and again on standard output, with
// exit status 1.
TEST_F(main_menu, a_malformed_list_file_ends_the_start_up_with_its_message_and_line) {
    folder.write_file("SPELLS.LST", "S Armor~ 1\nS Bless~\nX\n");
    EXPECT_EXIT(
        {
            dup2(2, 1);  // the check reads what the program printed on stderr
            run_start_up_check();
        },
        ::testing::ExitedWithCode(1), "^Flag Value Expected\nLine #2\n\n$");

    console_set_colour(4);
    console_show_cursor(false);
    stdout_write("Checking file: SPELLS.LST\n");
    show_parse_failure_below_report({"Flag Value Expected", 2, "SPELLS.LST"});
    EXPECT_EQ(find_on_screen("Checking file: SPELLS.LST"), 1) << screen_dump();
    EXPECT_EQ(find_on_screen("Flag Value Expected"), 2) << screen_dump();
    EXPECT_EQ(find_on_screen("Line #2"), 3) << screen_dump();
    EXPECT_EQ(screen_attrs(2, 1, 19), std::string(19, '7'));
    EXPECT_EQ(console_row(), 5);  // below the blank line that ends the message
    EXPECT_TRUE(console_cursor_visible());
}

}  // namespace
