// What tools and terminals are given: SARIF and JSON that parse back with valid UTF-8 in
// them, text that never carries a control byte from a file, and the command's own limits
// (a folder without area files, --only).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "check/safe_text.h"
#include "check_run.h"
#include "json_reader.h"
#include "support/temp_folder.h"

namespace {

bool is_valid_utf8(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        size_t length = utf8_length_at(text, at);
        // Zero marks bytes that form no valid sequence; adding it would also leave the loop
        // standing still.
        if (length == 0) return false;
        at += length;
    }
    return true;
}

const std::string shop_tail = "  0 0 0 0 0  100 100  6 22  0 * a shop\n";

// An area whose special function name holds the bytes given.
std::string area_with_special(int vnum, const std::string& name) {
    // The mobile, its room and the reset share one vnum. A tail of its own replaces the default
    // one in area_text, so all four closing blocks are spelled out.
    return area_text(mobile_entry(vnum), "", room_entry(vnum),
                     "M 0 " + std::to_string(vnum) + " 1 " + std::to_string(vnum) + "\n",
                     "#SHOPS\n0\n\n\n#SPECIALS\nM " + std::to_string(vnum) + " " + name +
                         "\nS\n\n#RSPECS\nS\n\n#TRIGGERS\nS\n");
}

// The JSON report of the same world serves as the reference for the SARIF one.
TEST(report_forms, sarif_has_a_rule_per_code_and_a_result_per_finding_at_its_line) {
    check_run json =
        run_check({"--format=json", "--lists", "lists", "world/area.lst"}, "tests/check/fixtures");
    check_run sarif =
        run_check({"--format=sarif", "--lists", "lists", "world/area.lst"}, "tests/check/fixtures");
    EXPECT_EQ(sarif.status, json.status);
    // Only the text before the first "(" is compared; from there on the SARIF run's own text
    // stands on both sides.
    EXPECT_EQ(sarif.err,
              json.err.substr(0, json.err.find('(')) + sarif.err.substr(sarif.err.find('(')));
    json_value log = parse_json(sarif.out);
    EXPECT_EQ(log.members.at("version").string_value, "2.1.0");
    ASSERT_EQ(log.members.at("runs").items.size(), 1u);
    const json_value& run = log.members.at("runs").items[0];
    const json_value& driver = run.members.at("tool").members.at("driver");
    EXPECT_EQ(driver.members.at("name").string_value, "zonewright");
    std::map<std::string, std::string> rule_levels;
    for (const json_value& rule : driver.members.at("rules").items)
        rule_levels[rule.members.at("id").string_value] =
            rule.members.at("defaultConfiguration").members.at("level").string_value;
    EXPECT_EQ(rule_levels.at("duplicate-vnum"), "error");
    EXPECT_EQ(rule_levels.at("door-one-side"), "warning");
    EXPECT_EQ(rule_levels.at("one-way-exit"), "note");

    // Copied, not bound to a reference: the parsed report is a temporary that is gone after this
    // statement. The references above point into log, which lives on.
    json_value findings = parse_json(json.out).members.at("findings");
    const json_value& results = run.members.at("results");
    // An assertion, because the loop uses one index for both lists. It also requires the two
    // reports to keep the same order.
    ASSERT_EQ(results.items.size(), findings.items.size());
    for (size_t i = 0; i < results.items.size(); ++i) {
        const json_value& result = results.items[i];
        const json_value& item = findings.items[i];
        std::string code = result.members.at("ruleId").string_value;
        EXPECT_EQ(code, item.members.at("code").string_value);
        // Every code used by a result must also be declared among the driver's rules.
        EXPECT_EQ(rule_levels.count(code), 1u) << code;
        EXPECT_EQ(result.members.at("level").string_value,
                  item.members.at("severity").string_value);
        EXPECT_EQ(result.members.at("message").members.at("text").string_value,
                  item.members.at("message").string_value);
        const json_value& place =
            result.members.at("locations").items.at(0).members.at("physicalLocation");
        std::string file = item.members.at("file").string_value;
        EXPECT_EQ(place.members.at("artifactLocation").members.at("uri").string_value, file);
        int line = static_cast<int>(item.members.at("line").number_value);
        if (line > 0)
            EXPECT_EQ(place.members.at("region").members.at("startLine").number_value, line);
        else
            EXPECT_EQ(place.members.count("region"), 0u);
    }
}

TEST(report_forms, sarif_uris_percent_encode_what_a_uri_cannot_hold) {
    temp_folder folder;
    // The name holds a space and the byte 82, which is not valid UTF-8 by itself. Room 109 doesn't
    // exist, so the exit to it yields the finding whose URI is looked up below.
    folder.write_file("MY AREA\x82.ARE",
                      area_text("", "", room_entry(100, exit_entry(0, 109)), ""));
    check_run run = run_check({"--format=sarif", "."});
    EXPECT_TRUE(is_valid_utf8(run.out));
    json_value results = parse_json(run.out).members.at("runs").items[0].members.at("results");
    // Stays empty if no such finding turns up, and the comparison at the end then fails.
    std::string uri;
    for (const json_value& result : results.items)
        if (result.members.at("ruleId").string_value == "exit-missing-room")
            uri = result.members.at("locations")
                      .items[0]
                      .members.at("physicalLocation")
                      .members.at("artifactLocation")
                      .members.at("uri")
                      .string_value;
    EXPECT_EQ(uri, "MY%20AREA%82.ARE");
}

TEST(report_forms, json_keeps_utf8_as_it_is_and_takes_other_bytes_as_latin1) {
    temp_folder folder;
    // The same word in two encodings: here the last letter is the UTF-8 pair C3 A9, in B.ARE the
    // single Latin-1 byte E9. The pair must come out untouched and the single byte as an escape.
    folder.write_file("A.ARE", area_with_special(100, "spec_caf\xc3\xa9"));
    folder.write_file("B.ARE", area_with_special(101, "spec_caf\xe9"));
    // Neither name is in this list, and the test expects both to be quoted in the output.
    folder.write_file("SPECFUNS.LST", "spec_guard~\nEND~\n");
    check_run run = run_check({"--format=json", "."});
    EXPECT_TRUE(is_valid_utf8(run.out)) << run.out;
    EXPECT_NE(run.out.find("spec_caf\xc3\xa9"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("spec_caf\\u00e9"), std::string::npos) << run.out;
    EXPECT_NO_THROW(parse_json(run.out));
}

// Control bytes arrive by three routes: inside an area file, as a name in the area list, and as
// the name of a file in the folder.
TEST(report_forms, control_bytes_from_files_and_names_never_reach_the_terminal_raw) {
    temp_folder folder;
    folder.write_file("A.ARE", area_with_special(100, "spec_\x1b]0;owned\x07"));
    folder.write_file("SPECFUNS.LST", "spec_guard~\nEND~\n");
    // The second name has no file behind it, and the list leaves out the RED file written below.
    folder.write_file("area.lst", "A.ARE\nEVIL\x1b[2J.ARE\n$\n");
    folder.write_file("\x1b[31mRED.ARE", area_text("", "", room_entry(200), ""));
    // Both ways of naming the world are needed, since the list doesn't name the RED file and only
    // a run on the folder can come across it.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"area.lst"}, std::vector<std::string>{"."}}) {
        check_run run = run_check(arguments);
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find('\x07'), std::string::npos) << run.out;
        EXPECT_TRUE(is_valid_utf8(run.out));
    }
    // Absence of raw bytes alone would also pass if the names were dropped, so the escaped forms
    // must appear. The outputs are joined because it doesn't matter which run shows which name.
    std::string both = run_check({"area.lst"}).out + run_check({"."}).out;
    EXPECT_NE(both.find("\"spec_\\x1b]0;owned\\x07\""), std::string::npos) << both;
    EXPECT_NE(both.find("\"EVIL\\x1b[2J.ARE\""), std::string::npos) << both;
    EXPECT_NE(both.find("./\\x1b[31mRED.ARE:"), std::string::npos) << both;
}

TEST(report_forms, terminal_text_escapes_controls_and_broken_utf8_only) {
    // Two-byte and three-byte characters pass through unchanged.
    EXPECT_EQ(terminal_text("plain caf\xc3\xa9 \xe2\x82\xac"), "plain caf\xc3\xa9 \xe2\x82\xac");
    EXPECT_EQ(terminal_text("a\tb\r\x7f"), "a\\x09b\\x0d\\x7f");
    // The literal is split because a hex escape takes every hex digit that follows, and the "2"
    // would become part of it. C2 9B is well-formed UTF-8 but encodes a control character, so it
    // is escaped too.
    EXPECT_EQ(terminal_text("\xc2\x9b"
                            "2J"),
              "\\xc2\\x9b2J");  // CSI as a C1 control
    EXPECT_EQ(terminal_text("\x9b"
                            "2J"),
              "\\x9b2J");
    EXPECT_EQ(terminal_text("\xe2\x82"), "\\xe2\\x82");  // cut short
}

TEST(report_forms, a_folder_without_area_files_is_a_usage_error) {
    temp_folder folder;
    std::filesystem::create_directory("EMPTY");
    // The folder does hold a file, just not an area file.
    folder.write_file("EMPTY/NOTES.TXT", "no area here");
    check_run run = run_check({"EMPTY"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The message goes to the error stream, and the report stream stays empty.
    EXPECT_EQ(run.err, "zonewright check: no area files in EMPTY\n");
}

TEST(report_forms, only_reports_one_file_of_the_whole_world) {
    temp_folder folder;
    // A places B's mobile (resolved across files) and has a fault of its own; B has one too.
    folder.write_file("A.ARE",
                      area_text("", "", room_entry(100, exit_entry(0, 109)), "M 0 200 1 100\n"));
    // The D reset names a door in room 200, which has no exits; this is B's own fault.
    folder.write_file("B.ARE", area_text(mobile_entry(200), "", room_entry(200), "D 0 200 0 3\n"));
    check_run run = run_check({"--only", "./A.ARE", "."});
    EXPECT_NE(run.out.find("./A.ARE:"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[exit-missing-room]"), std::string::npos) << run.out;
    // B's fault is left out of the report, yet B is still read: otherwise A's reset of mobile 200
    // would be reported as missing.
    EXPECT_EQ(run.out.find("B.ARE"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("[reset-missing-mobile]"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 1);
    // Named another way, the same file.
    std::string other_name = run_check({"--only", "A.ARE", "."}).out;
    // The text from the last "(" on is cut from both outputs before they are compared.
    EXPECT_EQ(other_name.substr(0, other_name.rfind('(')), run.out.substr(0, run.out.rfind('(')));
    // Choosing B instead brings its fault back, and with --strict the status is 1.
    EXPECT_EQ(run_check({"--only", "B.ARE", "--strict", "."}).status, 1);
}

}  // namespace
