// A world's baseline: the findings it keeps on purpose stay out of the report however the
// files around them change, and a new fault still comes through.
#include "check/baseline.h"

#include <gtest/gtest.h>

#include <regex>

#include "check_run.h"
#include "support/temp_folder.h"

namespace {

std::string without_time(const std::string& report) {
    return std::regex_replace(report, std::regex("\\([0-9.]+ s\\)"), "(TIME)");
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(baseline, a_written_baseline_keeps_its_findings_out_until_a_new_fault_comes) {
    temp_folder folder;
    // An error (a door state the server refuses), a warning (a door on one side) and notes.
    std::string area =
        area_text("", object_entry(150),
                  room_entry(100, exit_entry(0, 101, 1)) + room_entry(101, exit_entry(2, 100)),
                  "D 0 100 0 3\n");
    folder.write_file("KEEP.ARE", area);
    check_run first = run_check({"--write-baseline", "kept.txt", "."});
    EXPECT_EQ(first.status, 1);
    EXPECT_NE(first.out.find("[door-reset-state]"), std::string::npos) << first.out;
    std::string written = folder.read_file("kept.txt");
    EXPECT_NE(written.find("door-reset-state\t100\t./KEEP.ARE\n"), std::string::npos) << written;

    const std::string clean = "0 errors, 0 warnings, 0 notes in 1 file (TIME)\n";
    check_run again = run_check({"--baseline", "kept.txt", "--strict", "."});
    EXPECT_EQ(without_time(again.out), clean);
    EXPECT_EQ(again.status, 0);

    // Lines added to a description above the door and the reset move every finding.
    folder.write_file("KEEP.ARE", replaced(area, "A plain room.\n",
                                           "A plain room.\nIt is larger now.\nMuch larger.\n"));
    check_run moved = run_check({"--baseline", "kept.txt", "--strict", "."});
    EXPECT_EQ(without_time(moved.out), clean);
    EXPECT_EQ(moved.status, 0);

    // A new fault of the same kind, on another room, is reported.
    folder.write_file("KEEP.ARE", replaced(area, "D 0 100 0 3\n", "D 0 100 0 3\nD 0 101 2 7\n"));
    check_run fault = run_check({"--baseline", "kept.txt", "."});
    EXPECT_NE(fault.out.find("KEEP.ARE:"), std::string::npos) << fault.out;
    EXPECT_NE(fault.out.find("door south of room 101 to state 7"), std::string::npos) << fault.out;
    EXPECT_EQ(fault.out.find("door north of room 100 to state 3"), std::string::npos) << fault.out;
    EXPECT_EQ(fault.status, 1);
}

TEST(baseline, builtin_vnums_are_objects_the_server_places_itself) {
    temp_folder folder;
    folder.write_file("KEEP.ARE", area_text("", object_entry(5) + object_entry(150),
                                            room_entry(100, exit_entry(0, 100)), ""));
    auto noted = [](const check_run& run, int vnum) {
        return run.out.find("no reset places object " + std::to_string(vnum) + " ") !=
               std::string::npos;
    };
    check_run plain = run_check({"."});
    EXPECT_TRUE(noted(plain, 5));
    check_run given = run_check({"--builtin-vnums", "1-99", "."});
    EXPECT_FALSE(noted(given, 5));
    EXPECT_TRUE(noted(given, 150));

    folder.write_file("kept.txt", "# the server's own\nbuiltin-vnums 1-9,150\n");
    check_run from_file = run_check({"--baseline", "kept.txt", "."});
    EXPECT_FALSE(noted(from_file, 5));
    EXPECT_FALSE(noted(from_file, 150));
    // A written baseline keeps the line.
    run_check({"--builtin-vnums", "1-99", "--write-baseline", "new.txt", "."});
    EXPECT_NE(folder.read_file("new.txt").find("\nbuiltin-vnums 1-99\n"), std::string::npos);
}

TEST(baseline, a_malformed_baseline_or_range_is_a_usage_error) {
    temp_folder folder;
    folder.write_file("KEEP.ARE", area_text("", "", room_entry(100), ""));
    folder.write_file("bad.txt", "door-reset-state\tx\tKEEP.ARE\n");
    struct {
        std::vector<std::string> arguments;
        const char* message;
    } const cases[] = {
        {{"--baseline", "bad.txt", "."}, "the baseline \"bad.txt\" is malformed at line 1"},
        {{"--baseline", "none.txt", "."}, "cannot read the baseline \"none.txt\""},
        {{"--builtin-vnums", "99-1", "."}, "--builtin-vnums takes vnums and ranges, as 1-99,1200"},
        {{"--baseline"}, "--baseline needs a file"},
    };
    for (const auto& c : cases) {
        check_run run = run_check(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
