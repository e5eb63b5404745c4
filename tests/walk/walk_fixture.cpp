/*
 * Supplies the list files, the area and the expected room displays that the walk tests share, and
 * drives a walk-through from typed lines to separate answers. SetUp writes the lists and loads the
 * area from text; walk() then types the lines and a final quit, records what the program prints
 * and cuts that transcript at the prompts. The prompt, the echoed lines and the end of the
 * transcript are checked on the way, so tests compare only the answers.
 */
#include "walk_fixture.h"

#include <cstring>
#include <filesystem>

#include "model/area_reader.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "model/sort_by_vnum.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "walk/walk_through.h"

namespace {

// The transcript is cut at this text, so it must match the program's prompt to the last blank. Its
// leading line break belongs to the prompt and is not part of the answer before it.
const char* const prompt = "\n<1000hp 1000ma 1000mv > ";

// The names differ from the shipped lists on purpose: the transcripts show that the
// names come from the files.
const char* const list_files[][2] = {
    {"rflags.lst", "Dark~ 1\nNo Mobiles~ 4\nIndoors~ 8\nEND~\n"},
    {"sectors.lst", "Inside~ 0\nCity~ 1\nEND~\n"},
    {"doors.lst", "None~ 0\nPlain Door~ 1\nEND~\n"},
    {"wearloc.lst", "light~ 0\nworn around the neck twice~ 3\nwielded~ 16\nEND~\n"},
    {"ACTIONS.LST", "sentinel~ 1\nscavenger~ 2\naggressive~ 4\nwimpy~ 8\nEND~\n"},
    {"AFFECTS.LST", "invisible~ 2\ndetect invis~ 8\nhide~ 65536\nEND~\n"},
    {"klang.lst", "common~ 1\nelvish~ 2\ndwarvish~ 4\nno language~ 32768\nEND~\n"},
    {"plang.lst", "common~ 1\nelvish~ 2\nEND~\n"},
};

// Room 3000 holds a guard with equipment and inventory, three objects and two resets
// naming missing records; the captain stands in 3002, the blob in a room the area
// lacks.
const char* const fixture_area = R"(#MOBILES
#3000
guard soldier~
the gate guard~
A gate guard stands here.
~
He looks tough.
~
5 130 500 S
12 0 0 0d0+0 0d0+0
0 0
8 8 1
#3001
captain guard~
the captain~
The captain of the guard is here.
~
She is in charge.
~
0 0 -500 S
20 0 0 0d0+0 0d0+0
0 0
8 8 2
L
3 1
#3002
blob~
a blob~
A blob oozes here.
~
It wobbles.
~
0 0 0 S
1 0 0 0d0+0 0d0+0
0 0
8 8 0
#0

#OBJECTS
#3000
bag sack~
a leather bag~
A leather bag lies here.~
~
15 64 1
0 5 0 0
2 10 0
#3001
sword blade~
a long sword~
A long sword lies here.~
~
5 0 1
0 0 0 0
4 100 0
#3002
bread loaf~
a loaf of bread~
A loaf of bread lies here.~
~
19 0 1
0 0 0 0
1 1 0
#3003
guard statue~
a statue of a guard~
A statue of a guard stands here.~
~
12 0 1
0 0 0 0
100 1 0
E
sword stone~
The statue holds a stone sword.
~
#3004
guard figurine~
a guard figurine~
A tiny guard figurine lies here.~
~
12 0 1
0 0 0 0
1 1 0
#0

#ROOMS
#3000
The Gate Hall~
A wide hall.
Torches burn here.
~
30 9 0
D0
~
door~
1 0 3001
D1
~
~
0 0 3002
D3
A blank wall.
~
~
0 0 0
D4
~
~
0 0 3099
E
tapestry wall hanging~
A faded tapestry.
~
S
#3001
The North Room~
Cold stone.
~
30 0 7
D2
~
door~
5 0 3000
S
#3002
The Store~
Shelves line the walls.
~
30 4 1
D3
~
door~
1 0 3000
S
#3003
A Dead End~
Nothing here.
~
30 0 1
S
#0

#RESETS
O 0 3000 1 3000
O 0 3003 1 3000
O 0 3004 1 3000
O 0 3098 1 3000
O 0 3002 1 3002
P 0 3001 1 3000
P 0 3099 1 3000
M 0 3000 1 3000
E 0 3001 1 16
E 0 3005 1 3
G 0 3002 1
M 0 3097 1 3000
M 0 3001 1 3002
E 0 3001 1 0
M 0 3002 1 3050
D 0 3000 0 1
D 0 3001 2 2
S

#SHOPS
3001  0 0 0 0 0  100 100  0 23  0 * the captain
0

#SPECIALS
M 3001 spec_thief * the captain
S

#RSPECS
D 3000 spec_guard_room * The Gate Hall
S

#TRIGGERS
P 3000 0 trap_north * The Gate Hall
S

#$
)";

}  // namespace

// Objects come before mobiles, each group in reset order, and records that are missing show their
// number. Room flags 9 = 1 + 8 give DARK and INDOORS. Up is listed although room 3099 is absent;
// west, which leads to 0, is not.
const char* const gate_hall_display =
    " [3000] The Gate Hall [DARK] [INDOORS] <inside>\n"
    "* RSPEC - spec_guard_room\n"
    "[Exits: north east up]\n"
    "A wide hall.\nTorches burn here.\n"
    "(Magical) A leather bag lies here.\n"
    "A statue of a guard stands here.\n"
    "A tiny guard figurine lies here.\n"
    "(Object #3098 - Not in Area)\n"
    "(Invis) (Blue Aura) (White Aura) A gate guard stands here.\n"
    "(Mobile #3097 - Not in Area)\n";
// Sector 7 is not in sectors.lst, hence UNKNOWN.
const char* const north_room_display =
    " [3001] The North Room <UNKNOWN>\n[Exits: south]\nCold stone.\n";
// The captain's alignment of -500 gives the red aura.
const char* const store_display =
    " [3002] The Store [NO MOBILES] <city>\n[Exits: west]\nShelves line the walls.\n"
    "A loaf of bread lies here.\n"
    "(Red Aura) The captain of the guard is here.\n";
const char* const dead_end_display = " [3003] A Dead End <city>\n[Exits: none]\nNothing here.\n";

// Changes the first occurrence only. A text that is not found fails the test but returns the input
// unchanged, so the comparison that follows still prints something useful.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << from << "\" in:\n" << text;
        return text;
    }
    return text.replace(at, from.size(), to);
}

// Runs before each test, so changes to records or list files do not reach the next one.
void walk_test::SetUp() {
    for (const auto& file : list_files) write_list_file(file[0], file[1]);
    reload_area();
}

void walk_test::reload_area() {
    area.clear();
    text_file area_text_bytes(fixture_area);
    read_context area_text(area_text_bytes);
    read_area_file(area, &area_text);
    // A walk begins in the first room of room_list; sorting makes that 3000.
    sort_by_vnum(room_list);
    // The number matches the 30 that opens the flag line of each room in the text.
    area.area_number = 30;
}

void walk_test::TearDown() {
    // A test that stopped halfway through a walk could leave the recorder pointing at transcript,
    // which goes away with the fixture.
    stdout_set_recorder(nullptr);
    area.clear();
}

void walk_test::write_list_file(const std::string& name, const std::string& text) {
    // An empty text stops after the removal, which is how tests get a missing file. The bare name
    // is looked up in the current directory, so this relies on that being the folder written to.
    std::filesystem::remove(name);
    if (!text.empty()) folder.write_file(name, text);
}

void walk_test::run_walk_through() {
    // A test may walk many times, and the cutting in walk() starts at position 0, so nothing of an
    // earlier walk may remain.
    transcript.clear();
    stdout_set_recorder(&transcript);
    walk_through(area);
    stdout_set_recorder(nullptr);
}

std::vector<std::string> walk_test::walk(const std::vector<std::string>& lines) {
    // All keys are queued before the walk starts, and quit comes last because run_walk_through
    // returns only when the walk has ended.
    for (const std::string& line : lines) {
        con.type(line);
        con.key(key_enter);
    }
    con.type("quit");
    con.key(key_enter);

    run_walk_through();

    std::vector<std::string> answers;
    size_t start = 0;
    // There is one prompt more than there are lines, the last being answered by quit. For {"n",
    // "s"} the three pieces are the text at the start, the answer to n and the answer to s, so
    // lines[i] is answered in element i + 1.
    for (size_t line = 0; line <= lines.size(); ++line) {
        size_t end = transcript.find(prompt, start);
        EXPECT_NE(end, std::string::npos) << "no prompt before line " << line << "\n" << transcript;
        // Without a prompt, end is npos and cannot be used to cut, so the pieces found so far are
        // returned.
        if (end == std::string::npos) break;
        answers.push_back(transcript.substr(start, end - start));
        start = end + std::strlen(prompt);
        const std::string echo = line < lines.size() ? lines[line] + "\n" : "quit\n";
        EXPECT_EQ(transcript.compare(start, echo.size(), echo), 0) << transcript;
        start += echo.size();
    }
    // Quit must print nothing after its echo.
    EXPECT_EQ(start, transcript.size()) << "text after quit:\n" << transcript.substr(start);
    return answers;
}

std::string walk_test::answer(const std::string& line) {
    std::vector<std::string> answers = walk({line});
    // Two pieces are the opening text and the one answer. With fewer, walk() has already recorded
    // a failure, and an empty string avoids reading past the end.
    return answers.size() == 2 ? answers[1] : std::string();
}
