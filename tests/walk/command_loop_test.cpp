/*
 * Tests the walk's command loop from typed keys to printed text. A line is read into text_buffer,
 * its first word selects the command, and the answer goes to the screen and to the transcript,
 * where most checks look for it. walk() queues whole lines and adds the closing quit; tests that
 * need special keys, or a look at the screen between lines, fill con themselves. Keys have to be
 * queued before the walk starts, since it runs to its end in one call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/room_class.h"
#include "platform/console.h"
#include "screen_text.h"
#include "support/key_script.h"
#include "walk/text_buffer.h"
#include "walk/walk_commands.h"
#include "walk/walk_through.h"
#include "walk_fixture.h"

namespace {

using command_loop_test = walk_test;

// Where command words begin alike, the earlier one in this list gets the short form: "l" is look,
// not lock, and "u" is up, not unlock or undo.
const char* const help_overview =
    "Help is available for non-obvious commands, the commands are:\n down\n east\n goto\n help\n"
    " kill\n look\n medit\n mload\n mpurge\n north\n oedit\n oload\n opurge\n poke\n quit\n"
    " rcreate\n redit\n south\n up\n west\n where\n map\n open\n close\n lock\n unlock\n"
    " dig\n undo\n redo\n";

TEST_F(command_loop_test, whole_session_transcript) {
    walk({"", "x", "e"});
    // Each prompt follows a line feed and the typed line is echoed after it. An empty line gives
    // nothing but the next prompt.
    EXPECT_EQ(transcript, std::string(gate_hall_display) +
                              "\n<1000hp 1000ma 1000mv > \n"
                              "\n<1000hp 1000ma 1000mv > x\nHuh?\n"
                              "\n<1000hp 1000ma 1000mv > e\n" +
                              store_display + "\n<1000hp 1000ma 1000mv > quit\n");
}

// The first word is cut to seven letters, the length of "rcreate". So "rcreatex north" still runs
// rcreate, but without its argument, while "northea" is longer than "north" and matches nothing.
TEST_F(command_loop_test, command_words_and_their_prefixes) {
    const std::string alas = "Alas, you cannot go that way.\n";
    struct case_t {
        const char* line;
        std::string answer;
    } cases[] = {
        {"   ", ""},  // blanks only: the prompt again, no "Huh?"
        {"\t", ""},
        {"northeast", "Huh?\n"},  // cut to "northea", which begins no command
        {"xyzzy", "Huh?\n"},
        {"d", alas},
        {"s", alas},
        {"w", alas},
        {"WEST", alas},
        {"wEsT now please", alas},  // a movement word drops its argument
        {"u", "Can't go there, Room #3099 not in area.\n"},
        {"g", "Goto where?\n"},
        {"h", help_overview},
        {"k", "Kill whom?\n"},
        {"p", "Poke whom?\n"},
        {"mp", "Mpurge whom?\n"},
        {"op", "Opurge what?\n"},
        {"r", "Rcreate in which direction?\n"},
        {"rcreatex north", "Rcreate in which direction?\n"},  // the argument goes with the cut
        {"l", gate_hall_display},
        {"   LOOK   ", gate_hall_display},
        // The words that open editors (their other answers are in the editing tests).
        {"m", "Medit whom?\n"},
        {"o", "Oedit what?\n"},
        {"re x", "Redit argument(if any) must be a direction.\n"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(answer(c.line), c.answer);
        EXPECT_NE(room_list, nullptr);
    }
}

// Every one- and two-letter word that begins a command, with the command it runs: the
// first twenty commands keep every short word they had, the newer ones take what is left.
TEST_F(command_loop_test, short_words_name_the_same_commands_as_before) {
    const struct {
        const char* word;
        walk_command command;
    } words[] = {
        {"d", command_down},     {"do", command_down},  {"e", command_east},
        {"ea", command_east},    {"g", command_goto},   {"go", command_goto},
        {"h", command_help},     {"he", command_help},  {"k", command_kill},
        {"ki", command_kill},    {"l", command_look},   {"lo", command_look},
        {"m", command_medit},    {"me", command_medit}, {"ml", command_mload},
        {"mp", command_mpurge},  {"n", command_north},  {"no", command_north},
        {"o", command_oedit},    {"oe", command_oedit}, {"ol", command_oload},
        {"op", command_opurge},  {"p", command_poke},   {"po", command_poke},
        {"q", command_quit},     {"qu", command_quit},  {"r", command_rcreate},
        {"rc", command_rcreate}, {"re", command_redit}, {"s", command_south},
        {"so", command_south},   {"u", command_up},     {"up", command_up},
        {"w", command_west},     {"we", command_west},  {"ma", command_map},
        {"c", command_close},    {"cl", command_close}, {"un", command_unlock},
        {"di", command_dig},     {"wh", command_where},
    };
    // Collected to check the other direction as well: a command added to walk_commands fails the
    // test if its first letter or first two letters are missing from the table.
    std::set<std::string> listed;
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        listed.insert(w.word);
        // parse_command_line takes its line from text_buffer, so the word has to be copied there
        // before each call.
        std::strcpy(text_buffer, w.word);
        EXPECT_EQ(parse_command_line(), w.command);
    }
    // The table holds every short word of the command list.
    for (const char* command : walk_commands)
        for (size_t length : {1, 2})
            EXPECT_EQ(listed.count(std::string(command, length)), 1u) << command;
    // The new commands' shortest words.
    const struct {
        const char* word;
        walk_command command;
    } newer[] = {{"ope", command_open},
                 {"loc", command_lock},
                 {"UNLOCK", command_unlock},
                 {"map", command_map},
                 {"dig", command_dig}};
    // "ope" and "loc" need their third letter because "op" already means opurge and "lo" look.
    for (const auto& w : newer) {
        SCOPED_TRACE(w.word);
        std::strcpy(text_buffer, w.word);
        EXPECT_EQ(parse_command_line(), w.command);
    }
}

// Seven letters fit without a cut, so the argument survives, in capitals and after several blanks
// too.
TEST_F(command_loop_test, a_seven_letter_word_keeps_its_argument) {
    EXPECT_EQ(answer("rcreate north"), "Ok.\n");
    EXPECT_EQ(answer("RCREATE   south"), "Ok.\n");
}

// The argument must equal a command name as a whole: "g" is no short form here, and the blank at
// the end of "goto " spoils the match. Commands without a help text, such as north, get the same
// refusal as unknown words.
TEST_F(command_loop_test, help_texts_take_the_whole_argument_ignoring_case) {
    struct case_t {
        const char* line;
        const char* answer;
    } cases[] = {
        {"help", help_overview},
        {"help GOTO",
         "GOTO <room vnum>, GOTO <mob name>\nTakes you to either the room with the specified vnum "
         "or the room with the\nspecified mob in it.\n"},
        {"help rcreate",
         "RCREATE <direction>\nCreates a new room in the specified direction and creates exits to "
         "and from it.\n"},
        {"help Redit",
         "REDIT, REDIT <direction>\nWithout an argument, it takes you to the room edit screen for "
         "the room you're\nin.  With a direction it takes you to the exit edit screen for the "
         "specified\ndirection.\n"},
        {"h opurge",
         "OPURGE <object name>, OPURGE ALL\nDeletes an object reset, not the object or the put "
         "resets into the object.\n"},
        {"help Dig",
         "DIG <direction> <room vnum>\nCreates exits between your room and the room with that "
         "vnum, in the specified\ndirection to it and in the opposite direction back.\n"},
        {"help g", "No help on that.\n"},
        {"help goto ", "No help on that.\n"},
        {"help goto x", "No help on that.\n"},
        {"help north", "No help on that.\n"},
        {"help quit", "No help on that.\n"},
        {"help help", "No help on that.\n"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(answer(c.line), c.answer);
    }
}

TEST_F(command_loop_test, f1_on_an_empty_line_is_help_and_with_text_typed_does_nothing) {
    const std::string look = answer("look");
    // F1 needs no Enter: on an empty line it gives the help at once, and no word is echoed after
    // the prompt.
    queue_keys(con, "{F1}");        // the same as "help"
    queue_keys(con, "lo{F1}ok\r");  // F1 neither ends the line nor goes into it
    queue_keys(con, "?\r");         // "?" is typed as it is
    queue_keys(con, "quit\r");
    run_walk_through();
    const std::string prompt = "<1000hp 1000ma 1000mv > ";
    // Searched for in one piece, so the three answers must follow each other directly. "lo" and
    // "ok" arrive as "look", which shows that F1 left the typed text as it was.
    EXPECT_NE(transcript.find(prompt + "\n" + help_overview + "\n" + prompt + "look\n" + look +
                              "\n" + prompt + "?\nHuh?\n"),
              std::string::npos)
        << transcript;
}

TEST_F(command_loop_test, an_overlong_line_is_cut_to_the_work_buffer) {
    const std::string kept(11999, 'a');
    // 12003 characters are typed and 11999 kept, and Enter still ends the line. The first search
    // below finds the echo at that length, the second rules out a longer one.
    con.type(kept + "aaaa");  // what goes beyond the buffer is neither kept nor echoed
    con.key(key_enter);
    con.type("quit");
    con.key(key_enter);
    run_walk_through();
    EXPECT_NE(transcript.find("> " + kept + "\nHuh?\n"), std::string::npos);
    EXPECT_EQ(transcript.find(kept + "a"), std::string::npos);
}

TEST_F(command_loop_test, the_screen_scrolls_like_a_console_and_quit_clears_it) {
    // The menu that opens the mode leaves the cursor anywhere; the text starts at the top.
    console_goto(30, 12);
    // This step runs when the script reaches it, with the loop waiting for a key, so the entry
    // display and the prompt are already on the screen.
    con.then([] {
        EXPECT_EQ(screen_text(1, 1, 22), " [3000] The Gate Hall ") << screen_dump();
        EXPECT_EQ(find_on_screen("<1000hp"), 13) << screen_dump();
    });
    // Set by the step below. Without it, a walk that ended before that step would skip its checks
    // and still pass.
    bool checked = false;
    con.type("look");
    con.key(key_enter);
    con.then([&] {
        EXPECT_TRUE(console_cursor_visible());
        int row = find_on_screen("[Exits: north east up]");
        EXPECT_GT(row, 0) << screen_dump();
        // The second display does not fit below the first, so the text has scrolled and the new
        // prompt stands in row 25.
        EXPECT_EQ(screen_text(25, 1, 25), "<1000hp 1000ma 1000mv >  ") << screen_dump();
        EXPECT_EQ(screen_attrs(row, 1, 22), std::string(22, '7'));
        checked = true;
    });
    con.type("quit");
    con.key(key_enter);
    walk_through(area);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(console_cursor_visible());
    EXPECT_EQ(find_on_screen("Exits"), 0) << screen_dump();
}

TEST_F(command_loop_test, without_an_area_only_the_message_is_shown) {
    area.clear();
    con.then([] { EXPECT_GT(find_on_screen("No Area Created or Loaded."), 0) << screen_dump(); });
    // The message waits for a key. script_done() shows that the key was taken, and the empty
    // transcript that no walk followed.
    con.key('x');
    run_walk_through();
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(transcript, "");
}

TEST_F(command_loop_test, no_rooms_asks_to_create_one) {
    area.clear();
    // With a number the area counts as created, so the question about rooms appears instead of the
    // "No Area" message. The first room then gets vnum 7 * 100 = 700.
    area.area_number = 7;
    struct case_t {
        char key;
        bool created;
    } cases[] = {{'n', false}, {27, false}, {'Y', true}, {'y', true}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.key);
        // The 'Y' case leaves room 700 in the list; with it still there, the 'y' case would not
        // meet the question.
        clear_room_list();
        con.then([] {
            int row = find_on_screen("   No Rooms have been Created yet.");
            EXPECT_GT(row, 0) << screen_dump();
            EXPECT_EQ(find_on_screen("          Create one(Y/N)?"), row + 1) << screen_dump();
        });
        // 27 is Escape, which declines like 'n'. The key is queued ahead of walk({}) because the
        // question comes before the first prompt.
        con.key(c.key);
        if (c.created) {
            EXPECT_EQ(walk({}).at(0),
                      " [700] A Room <city>\n[Exits: none]\nYou see an empty room.\n");
            ASSERT_NE(room_list, nullptr);
            EXPECT_EQ(room_list->next, nullptr);
        } else {
            run_walk_through();
            EXPECT_EQ(room_list, nullptr);
            EXPECT_EQ(transcript, "");
            EXPECT_TRUE(con.script_done());
        }
    }
}

}  // namespace
