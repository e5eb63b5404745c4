// The command as builders and CI run it: the fixture world against its golden report, the
// exit statuses, the JSON form and the awkward entries of a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "check/check_options.h"
#include "check_run.h"
#include "json_reader.h"
#include "support/temp_folder.h"

namespace {

const char* const fixtures = "tests/check/fixtures";

// The run time in the summary line differs from run to run.
std::string without_time(const std::string& report) {
    return std::regex_replace(report, std::regex("\\([0-9.]+ s\\)"), "(TIME)");
}

check_run run_fixture_world(const std::string& format = "--format=text") {
    return run_check({format, "--lists", "lists", "world/area.lst"}, fixtures);
}

TEST(check_command, reports_the_fixture_world_as_its_golden_file) {
    check_run run = run_fixture_world();
    EXPECT_EQ(without_time(run.out),
              without_time(read_source_file(std::string(fixtures) + "/world.expected")));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1);
}

TEST(check_command, finds_nothing_in_a_clean_world) {
    check_run run = run_check({"--lists", "../../../data", "clean"}, fixtures);
    EXPECT_EQ(without_time(run.out), "0 errors, 0 warnings, 0 notes in 2 files (TIME)\n");
    EXPECT_EQ(run.status, 0);
}

TEST(check_command, exit_status_tells_errors_strict_warnings_and_usage_apart) {
    temp_folder folder;
    // A door on one side of an exit only.
    folder.write_file("WARN.ARE", area_text("", "",
                                            room_entry(100, exit_entry(0, 101, 1)) +
                                                room_entry(101, exit_entry(2, 100)),
                                            ""));
    struct {
        std::vector<std::string> arguments;
        int status;
    } const cases[] = {
        {{"WARN.ARE"}, 0},
        {{"--strict", "WARN.ARE"}, 1},
        {{source_path("tests/check/fixtures/clean"), "--strict"}, 0},
        {{source_path("tests/check/fixtures/world/TOWN.ARE")}, 1},
        {{}, 2},
        {{"--colour", "WARN.ARE"}, 2},
        {{"--format=xml", "WARN.ARE"}, 2},
        {{"--lists"}, 2},
        {{"--jobs", "0", "WARN.ARE"}, 2},
        {{"--jobs=many", "WARN.ARE"}, 2},
        {{"--jobs=3", "WARN.ARE"}, 0},
        {{"--lists", "NOFOLDER", "WARN.ARE"}, 2},
        {{"NOFILE.ARE"}, 2},
        {{"WARN.ARE", "NOFILE.ARE"}, 2},
        {{"--help"}, 0},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += argument + " ";
        SCOPED_TRACE(shown);
        EXPECT_EQ(run_check(c.arguments).status, c.status);
    }
}

TEST(check_command, a_usage_error_says_what_is_wrong_on_standard_error) {
    check_run run = run_check({"--format=xml", "X.ARE"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "zonewright check: --format takes text, json or sarif\n"
              "Try \"zonewright check --help\".\n");
}

TEST(check_command, help_names_every_code_the_fixture_world_reports) {
    check_run help = run_check({"--help"});
    EXPECT_EQ(help.out, check_help_text());
    json_value findings = parse_json(run_fixture_world("--format=json").out).members.at("findings");
    ASSERT_FALSE(findings.items.empty());
    for (const json_value& item : findings.items) {
        const std::string& code = item.members.at("code").string_value;
        EXPECT_NE(help.out.find(code), std::string::npos) << code;
    }
}

TEST(check_command, json_holds_the_same_findings_as_the_text_report) {
    check_run text = run_fixture_world();
    check_run json = run_fixture_world("--format=json");
    EXPECT_EQ(json.status, text.status);
    json_value report = parse_json(json.out);
    EXPECT_EQ(report.members.at("version").number_value, 1);
    const json_value& findings = report.members.at("findings");
    ASSERT_EQ(findings.type, json_value::array);
    const json_value& summary_counts = report.members.at("summary");
    EXPECT_EQ(summary_counts.members.at("files").number_value, 3);

    std::string rebuilt;
    for (const json_value& item : findings.items) {
        int line = static_cast<int>(item.members.at("line").number_value);
        rebuilt += item.members.at("file").string_value;
        if (line > 0) rebuilt += ":" + std::to_string(line);
        rebuilt += ": " + item.members.at("severity").string_value + ": " +
                   item.members.at("message").string_value + " [" +
                   item.members.at("code").string_value + "]\n";
    }
    // The summary line goes to standard error, so standard output stays one JSON value.
    std::string summary = text.out.substr(text.out.rfind('\n', text.out.size() - 2) + 1);
    EXPECT_EQ(rebuilt + summary, text.out);
    EXPECT_EQ(without_time(json.err), without_time(summary));
    EXPECT_EQ(without_time(json.err),
              std::to_string(int(summary_counts.members.at("errors").number_value)) + " errors, " +
                  std::to_string(int(summary_counts.members.at("warnings").number_value)) +
                  " warnings, " +
                  std::to_string(int(summary_counts.members.at("notes").number_value)) +
                  " notes in 3 files (TIME)\n");

    for (const json_value& item : findings.items) {
        if (item.members.at("code").string_value != "wear-location-taken") continue;
        std::vector<int> vnums;
        for (const json_value& vnum : item.members.at("vnums").items)
            vnums.push_back(static_cast<int>(vnum.number_value));
        EXPECT_EQ(vnums, (std::vector<int>{3012, 3001, 3011}));
    }
    // A duplicate points at the first definition.
    int duplicates = 0;
    for (const json_value& item : findings.items) {
        if (item.members.at("code").string_value != "duplicate-vnum") continue;
        ++duplicates;
        const json_value& related = item.members.at("related");
        ASSERT_EQ(related.items.size(), 1u);
        EXPECT_EQ(related.items[0].members.at("file").string_value, "world/HILLS.ARE");
        EXPECT_EQ(related.items[0].members.at("line").number_value, 6);
    }
    EXPECT_EQ(duplicates, 1);
}

TEST(check_command, json_strings_stay_valid_for_any_bytes_of_an_area_file) {
    temp_folder folder;
    folder.write_file("ODD\"\\\x82.ARE", "#AREA\x01 x~\n#$\n");
    check_run run = run_check({".", "--format=json"});
    json_value findings = parse_json(run.out).members.at("findings");
    ASSERT_EQ(findings.items.size(), 1u);
    EXPECT_EQ(findings.items[0].members.at("file").string_value, "./ODD\"\\\x82.ARE");
}

TEST(check_command, goes_on_past_a_malformed_file_an_unreadable_one_and_a_folder_named_like_one) {
    temp_folder folder;
    folder.write_file("A_GOOD.ARE", area_text("", "", room_entry(100, exit_entry(0, 200)), ""));
    folder.write_file("B_BAD.ARE", area_text("", "", "#200\nA Room~\nx\n~\n2 0 1\nQ\nS\n", ""));
    std::filesystem::create_symlink("nowhere/C.ARE", "C_LOST.ARE");
    std::filesystem::create_directory("D_FOLDER.are");
    folder.write_file("D_FOLDER.are/E.ARE", "not read");
    folder.write_file("NOTES.TXT", "not an area");

    check_run run = run_check({"."});
    EXPECT_EQ(without_time(run.out),
              ".: note: no list files here: the checks of flag bits, item types, sectors, wear "
              "locations, special functions, spells, room specials and triggers are skipped "
              "[lists-missing]\n"
              "./B_BAD.ARE: note: 1 finding held back: it names vnums that this file may "
              "define in the part that could not be read [held-back]\n"
              "./B_BAD.ARE:19: error: Unknown Room Letter(Looking for 'D', 'O' or 'E') (the "
              "editor stops reading here) [parse-error]\n"
              "./C_LOST.ARE: error: cannot read this: No such file or directory [unreadable]\n"
              "./C_LOST.ARE: note: 1 finding held back: it names vnums that this file may "
              "define in the part that could not be read [held-back]\n"
              "2 errors, 0 warnings, 3 notes in 3 files (TIME)\n");
    EXPECT_EQ(run.status, 2);
}

TEST(check_command, a_malformed_list_file_is_reported_at_its_line_and_its_checks_skipped) {
    temp_folder folder;
    folder.write_file("ACTIONS.LST", "Is NPC~ 1\nSentinel~ -2\nEND~\n");
    folder.write_file("sectors.lst", "Inside~ 0\nEND~\n");
    folder.write_file(
        "A.ARE", area_text(mobile_entry(100, "64 0 0"), "", room_entry(100, exit_entry(0, 100), 7),
                           "M 0 100 1 100\n"));
    check_run run = run_check({"A.ARE"});
    EXPECT_NE(run.out.find("ACTIONS.LST:2: error: Flag Value Expected (the editor's start-up "
                           "check stops here) [parse-error]\n"),
              std::string::npos)
        << run.out;
    // The action flags go unchecked; the sectors are checked against the lower-case file.
    EXPECT_EQ(run.out.find("[unknown-flag]"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("A.ARE:25: warning: sector 7 of room 100 is not in SECTORS.LST "
                           "[unknown-sector]\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.status, 1);
}

}  // namespace

// A world of many areas with a fault of some kind in most of them: duplicate vnums across
// files, exits and resets to records no area has, a parse error, CR LF line ends that a
// save would keep, an area whose save would change it.
void write_faulty_world(const temp_folder& folder, int areas) {
    for (int i = 0; i < areas; ++i) {
        const int base = 1000 + i * 10;
        const int next = 1000 + (i + 1) % areas * 10;
        std::string mobiles = mobile_entry(base) + (i % 7 == 3 ? mobile_entry(1000) : "");
        std::string objects = object_entry(base) + (i % 11 == 5 ? "Q\n" : "");
        std::string rooms =
            room_entry(base, exit_entry(0, next) + exit_entry(1, base + 1)) +
            room_entry(base + 1, exit_entry(3, base) + (i % 5 == 0 ? exit_entry(2, 30000) : ""));
        std::string resets = "M 0 " + std::to_string(base) + " 1 " + std::to_string(base) + "\n" +
                             (i % 4 == 1 ? "M 0 29999 1 " + std::to_string(base) + "\n" : "") +
                             (i % 6 == 2 ? "G 0 " + std::to_string(base) + " 1\n" : "");
        std::string text = area_text(mobiles, objects, rooms, resets);
        if (i % 9 == 4) text = std::regex_replace(text, std::regex("\n"), "\r\n");
        if (i % 8 == 6) text += "trailing bytes a save drops\n";
        char name[16];
        std::snprintf(name, sizeof name, "W%03d.ARE", i);
        folder.write_file(name, text);
    }
}

TEST(check_command, reads_on_many_threads_with_the_output_of_one) {
    temp_folder folder;
    write_faulty_world(folder, 60);
    const std::string lists = source_path("tests/check/fixtures/lists");
    for (const char* format : {"--format=text", "--format=json"}) {
        SCOPED_TRACE(format);
        check_run one = run_check({format, "--jobs", "1", "--lists", lists, folder.path()});
        check_run eight = run_check({format, "--jobs=8", "--lists", lists, folder.path()});
        EXPECT_EQ(without_time(eight.out), without_time(one.out));
        EXPECT_EQ(without_time(eight.err), without_time(one.err));
        EXPECT_EQ(eight.status, one.status);
        // The planted faults are all found.
        for (const char* code : {"parse-error", "duplicate-vnum", "exit-missing-room",
                                 "reset-missing-mobile", "rewritten-on-save"})
            EXPECT_NE(one.out.find(code), std::string::npos) << code;
    }
}
