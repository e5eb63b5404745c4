/*
 * Runs the map command inside the test process on a small area file and checks its text drawing,
 * its SVG picture, its exit statuses and its messages. The tests go through run_map, which hands
 * the command two memory streams and returns what it wrote to each. The picture is parsed back as
 * XML and its parts are looked up by class word, so those checks do not depend on how the file is
 * spaced; the sample area's picture is compared byte for byte. The command must also leave the
 * global room_list empty.
 */
#include "map/map_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "map/map_text.h"
#include "model/room_class.h"
#include "support/temp_folder.h"
#include "xml_reader.h"

namespace {

// Part 1: a gate with a hall east behind a door, a pit one-way south, an exit west out of
// the area and a tower up. Part 2: round a block, the fifth room finds the first one's cell
// taken. The pit's title needs escaping and holds a byte above 127 (code page 437 e-acute).
const char* const fixture_area =
    "#AREA { 1 50} Test    The Test Area~\n"
    "#ROOMS\n"
    "#3001\nThe Gate~\nA gate.\n~\n30 0 1\n"
    "D1\n~\n~\n0 0 3002\nD2\n~\n~\n0 0 3003\nD3\n~\n~\n0 0 9001\nD4\n~\n~\n0 0 3004\nS\n"
    "#3002\nThe Hall~\nA hall.\n~\n30 0 1\nD3\n~\ndoor~\n1 0 3001\nS\n"
    "#3003\nA Pit & <Trap> \x82~\nA pit.\n~\n30 0 1\nS\n"
    "#3004\nThe Tower of the Very Long Name~\nA tower.\n~\n30 0 1\nD5\n~\n~\n0 0 3001\nS\n"
    "#3010\nBlock One~\nX.\n~\n30 0 1\nD1\n~\n~\n0 0 3011\nS\n"
    "#3011\nBlock Two~\nX.\n~\n30 0 1\nD3\n~\n~\n0 0 3010\nD2\n~\n~\n0 0 3012\nS\n"
    "#3012\nBlock Three~\nX.\n~\n30 0 1\nD0\n~\n~\n0 0 3011\nD3\n~\n~\n0 0 3013\nS\n"
    "#3013\nBlock Four~\nX.\n~\n30 0 1\nD1\n~\n~\n0 0 3012\nD0\n~\n~\n0 0 3014\nS\n"
    "#3014\nBlock Five~\nX.\n~\n30 0 1\nD2\n~\n~\n0 0 3013\nS\n"
    "#0\n\n#$\n";

// Output and errors are kept apart so that a test can require one of them to be empty.
struct run_result {
    int status;
    std::string out;
    std::string err;
};

// Runs the command with its output and errors caught.
run_result run_map(const std::vector<std::string>& arguments) {
    char *out_bytes = nullptr, *err_bytes = nullptr;
    size_t out_size = 0, err_size = 0;
    FILE* out = open_memstream(&out_bytes, &out_size);
    FILE* err = open_memstream(&err_bytes, &err_size);
    int status = run_map_command(arguments, out, err);
    // open_memstream brings the pointer and size up to date only on a flush or close, so both
    // streams are closed before the bytes are copied. The buffers belong to the caller and are
    // released with free.
    std::fclose(out);
    std::fclose(err);
    run_result result{status, std::string(out_bytes, out_size), std::string(err_bytes, err_size)};
    std::free(out_bytes);
    std::free(err_bytes);
    return result;
}

// A new fixture is made for each test, so every test starts with its own copy of TEST.ARE.
class map_command_test : public ::testing::Test {
protected:
    void SetUp() override { folder.write_file("TEST.ARE", fixture_area); }
    temp_folder folder;
};

TEST_F(map_command_test, the_area_as_text) {
    run_result run = run_map({"--format=text", "TEST.ARE"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The mark after a number tells of the room's own exits up (^) or down (v), and + on a line is
    // the door. In part 2 the exits lead east, south and west from 3010, so north of 3013 is
    // 3010's own cell; 3014 goes to a row above with a star and no line to it.
    EXPECT_EQ(run.out, std::string("Part 1, level 0:\n"
                                   "(9001) --- 3001^ -+-- 3002\n"
                                   "            v\n"
                                   "           3003\n"
                                   "\n"
                                   "Part 1, level 1:\n"
                                   "3004v\n"
                                   "\n"
                                   "Part 2, level 0:\n"
                                   "*3014\n"
                                   "\n"
                                   "3010 ----- 3011\n"
                                   "            |\n"
                                   "3013 ----- 3012\n"
                                   "\n") +
                           map_text_legend + "\n");
    EXPECT_EQ(room_list, nullptr);  // read apart: the current area gets nothing
}

// An element can carry several class words, so the one-way link counts under both "exit" and
// "oneway". The pointers lead into root's tree, which must outlive the result.
std::vector<const xml_element*> with_class(const xml_element& root, const std::string& word) {
    std::vector<const xml_element*> found;
    for (const xml_element* element : root.all())
        if (element->has_class(word)) found.push_back(element);
    return found;
}

TEST_F(map_command_test, the_picture_reads_back_as_svg_with_a_box_per_room_and_a_line_per_exit) {
    run_result run = run_map({"TEST.ARE", "-o", "map.svg"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    xml_element svg;
    std::string error;
    // An assertion that ends the test, since everything below reads the parsed tree.
    ASSERT_TRUE(read_xml(folder.read_file("map.svg"), &svg, &error)) << error;
    EXPECT_EQ(svg.name, "svg");
    EXPECT_EQ(svg.attributes["xmlns"], "http://www.w3.org/2000/svg");
    EXPECT_EQ(svg.attributes["version"], "1.1");
    // Without scripts and href attributes the picture stands on its own. Searching for "href"
    // inside the name also catches a prefixed form such as xlink:href.
    for (const xml_element* element : svg.all()) {
        EXPECT_NE(element->name, "script");
        for (const auto& [name, value] : element->attributes)
            EXPECT_EQ(name.find("href"), std::string::npos) << "a link to another file";
    }

    std::vector<const xml_element*> rooms = with_class(svg, "room");
    // Four rooms in part 1 and five in part 2; the stub for 9001 is no room and has a class of its
    // own.
    EXPECT_EQ(rooms.size(), 9u);
    for (const xml_element* room : rooms) EXPECT_EQ(room->name, "rect");
    // The pairs: gate and hall, gate to pit, and the four round the block.
    std::vector<const xml_element*> exits = with_class(svg, "exit");
    EXPECT_EQ(exits.size(), 6u);
    std::vector<const xml_element*> one_way = with_class(svg, "oneway");
    ASSERT_EQ(one_way.size(), 1u);
    EXPECT_EQ(one_way[0]->attributes.at("marker-end"), "url(#arrow)");
    // Drawn from the gate down to the pit, so the arrow head is at the pit.
    EXPECT_LT(std::stoi(one_way[0]->attributes.at("y1")),
              std::stoi(one_way[0]->attributes.at("y2")));
    // The line names its arrow head by id, and an id that nothing defines would draw no head, so
    // the marker itself must be in the file.
    bool arrow_defined = false;
    for (const xml_element* element : svg.all())
        arrow_defined |= element->name == "marker" && element->attributes.count("id") &&
                         element->attributes.at("id") == "arrow";
    EXPECT_TRUE(arrow_defined);
    // The fifth room of the block is not beside the fourth: its link is bent and dashed.
    std::vector<const xml_element*> bent = with_class(svg, "bent");
    ASSERT_EQ(bent.size(), 1u);
    EXPECT_EQ(bent[0]->name, "polyline");
    EXPECT_EQ(with_class(svg, "door").size(), 1u);
    std::vector<const xml_element*> stubs = with_class(svg, "stub");
    EXPECT_EQ(stubs.size(), 1u);
    std::vector<const xml_element*> elsewhere = with_class(svg, "elsewhere");
    ASSERT_EQ(elsewhere.size(), 1u);
    EXPECT_EQ(elsewhere[0]->text, "to 9001");

    std::vector<std::string> texts;
    for (const xml_element* element : svg.all())
        if (element->name == "text") texts.push_back(element->text);
    auto shown = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    // The reader has undone the escapes of & and <, and byte 0x82 has become the two UTF-8 bytes
    // of e-acute.
    EXPECT_TRUE(shown("A Pit & <Trap> \xC3\xA9"));
    // Long titles are cut to 18 characters: the first 15, "The Tower of th", and three dots.
    EXPECT_TRUE(shown("The Tower of th..."));
    EXPECT_TRUE(shown("*3014"));
    EXPECT_TRUE(shown("up 3004"));
    EXPECT_TRUE(shown("Part 1, level 1"));
    // The document's title comes first among the children, where viewers look for it; it joins the
    // file name and the name from the #AREA line.
    EXPECT_EQ(svg.children.front().name, "title");
    EXPECT_EQ(svg.children.front().text, "TEST.ARE: The Test Area");
}

TEST_F(map_command_test, exit_statuses) {
    // "30 0 x" is the fifth line of this file, hence the 5 in the message. The error comes after
    // room 3001 has begun, and still no room may be left in room_list.
    folder.write_file("BAD.ARE", "#ROOMS\n#3001\nA room~\nDesc~\n30 0 x\nS\n#0\n#$\n");
    run_result malformed = run_map({"BAD.ARE"});
    EXPECT_EQ(malformed.status, 1);
    EXPECT_EQ(malformed.err, "zonewright map: BAD.ARE:5: Integer Expected\n");
    EXPECT_EQ(malformed.out, "");
    EXPECT_EQ(room_list, nullptr);

    // Status 1 is for a file whose contents are wrong, status 2 for one that cannot be read and
    // for wrong usage.
    run_result missing = run_map({"NONE.ARE"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(
        missing.err,
        "zonewright map: cannot read the area file \"NONE.ARE\": No such file or directory\n");

    // In order: no area, two areas, an unknown format, -o without a file name, an unknown option.
    const std::vector<std::vector<std::string>> usage_errors = {
        {},
        {"TEST.ARE", "OTHER.ARE"},
        {"--format=png", "TEST.ARE"},
        {"TEST.ARE", "-o"},
        {"--colour", "TEST.ARE"},
    };
    for (const std::vector<std::string>& arguments : usage_errors) {
        run_result run = run_map(arguments);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("Try \"zonewright map --help\"."), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    run_result help = run_map({"--help"});
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 can match only at the start, so this tests how the help begins.
    EXPECT_EQ(help.out.rfind("Usage: zonewright map AREA.ARE", 0), 0u) << help.out;
    // "--" ends the options and the name after it is still taken as the area.
    EXPECT_EQ(run_map({"--", "TEST.ARE"}).status, 0);
}

TEST_F(map_command_test, the_readme_picture_is_the_map_of_the_sample_area) {
    folder.add_source_file("data/KEEP.ARE", "KEEP.ARE");
    // With neither --format nor -o, the command writes the SVG picture to its output stream.
    run_result run = run_map({"KEEP.ARE"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, read_source_file("docs/keep-map.svg"))
        << "make it again: zonewright map data/KEEP.ARE -o docs/keep-map.svg";
}

}  // namespace
