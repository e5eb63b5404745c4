// Each kind of finding against the rule it stands for, one table of cases per kind: the
// world of each case is built from area texts and checked as a whole.
#include <gtest/gtest.h>

#include "check/area_loading.h"
#include "check_run.h"
#include "model/mob_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"

namespace {

struct rule_case {
    const char* name;
    std::vector<std::string> areas;
    const char* code;
    int count;
};

void expect_cases(const std::vector<rule_case>& cases, bool with_lists = false) {
    for (const rule_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<finding> findings = findings_of(c.areas, with_lists);
        std::string all;
        for (const finding& item : findings) all += item.message + " [" + item.code + "]\n";
        EXPECT_EQ(count_code(findings, c.code), c.count) << all;
    }
}

// The 1-based line of the nth (from 1) occurrence of the text.
int line_of(const std::string& text, const std::string& needle, int nth = 1) {
    size_t at = std::string::npos;
    for (int i = 0; i < nth; ++i) at = text.find(needle, at == std::string::npos ? 0 : at + 1);
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

std::string blocks(const std::string& shops, const std::string& specials,
                   const std::string& rspecs = "", const std::string& triggers = "") {
    return "#SHOPS\n" + shops + "0\n\n\n#SPECIALS\n" + specials + "S\n\n#RSPECS\n" + rspecs +
           "S\n\n#TRIGGERS\n" + triggers + "S\n";
}

const std::string other_area = area_text(mobile_entry(200), object_entry(200), room_entry(200), "");

TEST(check_rules, a_vnum_is_defined_once_per_kind_in_the_whole_world) {
    expect_cases({
        {"two rooms of one file",
         {area_text("", "", room_entry(100) + room_entry(100), "")},
         "duplicate-vnum",
         1},
        {"a mobile in two files",
         {area_text(mobile_entry(100), "", "", ""), area_text(mobile_entry(100), "", "", "")},
         "duplicate-vnum",
         1},
        {"three objects of one vnum",
         {area_text("", object_entry(100) + object_entry(100) + object_entry(100), "", "")},
         "duplicate-vnum",
         2},
        {"negative vnums",
         {area_text("", "", room_entry(-5) + room_entry(-5), "")},
         "duplicate-vnum",
         1},
        {"a mobile, an object and a room of one vnum",
         {area_text(mobile_entry(100), object_entry(100), room_entry(100), "")},
         "duplicate-vnum",
         0},
    });
}

TEST(check_rules, a_duplicate_is_reported_where_it_stands_and_names_the_first) {
    std::string first = area_text("", "", room_entry(100) + room_entry(101), "");
    std::string second = area_text("", "", room_entry(102) + room_entry(101), "");
    std::vector<finding> findings = findings_of({first, second});
    ASSERT_EQ(count_code(findings, "duplicate-vnum"), 1);
    for (const finding& item : findings) {
        if (item.code != "duplicate-vnum") continue;
        EXPECT_EQ(item.file, "AREA2.ARE");
        EXPECT_EQ(item.line, line_of(second, "#101"));
        EXPECT_EQ(item.message, "room 101 is defined twice: the first is at AREA1.ARE:" +
                                    std::to_string(line_of(first, "#101")));
        EXPECT_EQ(item.vnums, std::vector<int>{101});
    }
}

TEST(check_rules, a_reset_names_records_that_some_area_has) {
    auto world = [](const std::string& resets) {
        return std::vector<std::string>{
            area_text(mobile_entry(100), object_entry(100, 15) + object_entry(101), room_entry(100),
                      resets),
            other_area};
    };
    expect_cases({
        {"an M reset of a known mobile into a known room", world("M 0 100 1 100\n"),
         "reset-missing-mobile", 0},
        {"an M reset of an unknown mobile", world("M 0 109 1 100\n"), "reset-missing-mobile", 1},
        {"an M reset into an unknown room", world("M 0 100 1 109\n"), "reset-missing-room", 1},
        {"an M reset of another file's mobile and room", world("M 0 200 1 200\n"),
         "reset-missing-mobile", 0},
        {"an O reset of an unknown object", world("O 0 109 1 100\n"), "reset-missing-object", 1},
        {"an O reset into an unknown room", world("O 0 101 1 109\n"), "reset-missing-room", 1},
        {"a P reset of an unknown object", world("P 0 109 1 100\n"), "reset-missing-object", 1},
        {"a P reset into an unknown container", world("P 0 101 1 109\n"), "reset-missing-object",
         1},
        {"an E reset of an unknown object", world("M 0 100 1 100\nE 0 109 1 16\n"),
         "reset-missing-object", 1},
        {"a G reset of an unknown object", world("M 0 100 1 100\nG 0 109 1\n"),
         "reset-missing-object", 1},
        {"a D reset of an unknown room", world("D 0 109 0 1\n"), "reset-missing-room", 1},
        {"an R reset of an unknown room", world("R 0 109 2\n"), "reset-missing-room", 1},
    });
}

TEST(check_rules, a_door_reset_needs_an_exit_with_a_door) {
    auto world = [](const std::string& resets) {
        return std::vector<std::string>{
            area_text("", "",
                      room_entry(100, exit_entry(0, 101, 1) + exit_entry(1, 101) +
                                          "D4\nA hatch above.\n~\n"
                                          "hatch~\n1 0 0\n") +
                          room_entry(101, exit_entry(2, 100, 1) + exit_entry(3, 100)),
                      resets)};
    };
    expect_cases({
        {"on an exit with a door", world("D 0 100 0 1\n"), "door-reset-no-door", 0},
        {"on an exit with a door, no exit finding", world("D 0 100 0 1\n"), "door-reset-no-exit",
         0},
        {"on a door that can only be looked at", world("D 0 100 4 1\n"), "door-reset-no-exit", 0},
        {"on an exit without a door", world("D 0 100 1 1\n"), "door-reset-no-door", 1},
        {"on a direction without an exit", world("D 0 100 2 1\n"), "door-reset-no-exit", 1},
        {"on a direction beyond down", world("D 0 100 6 1\n"), "reset-out-of-range", 1},
        {"on a negative direction", world("D 0 100 -1 1\n"), "reset-out-of-range", 1},
        {"on a direction beyond down, of a room no area has", world("D 0 999 6 1\n"),
         "reset-out-of-range", 1},
    });
}

TEST(check_rules, an_equipment_or_give_reset_follows_the_mobile_reset_it_belongs_to) {
    auto world = [](const std::string& resets) {
        return std::vector<std::string>{
            area_text(mobile_entry(100), object_entry(100, 5, 8193), room_entry(100), resets)};
    };
    expect_cases({
        {"a G reset before any M reset", world("G 0 100 1\nM 0 100 1 100\n"),
         "reset-without-mobile", 1},
        {"E and G resets before any M reset", world("E 0 100 1 16\nG 0 100 1\n"),
         "reset-without-mobile", 2},
        {"an E reset after its M reset", world("M 0 100 1 100\nE 0 100 1 16\n"),
         "reset-without-mobile", 0},
        {"a comment line between them", world("M 0 100 1 100\n* the sword\nE 0 100 1 16\n"),
         "reset-without-mobile", 0},
        {"an O reset between them (a list of its own)",
         world("M 0 100 1 100\nO 0 100 1 100\nE 0 100 1 16\n"), "reset-without-mobile", 0},
        {"an M reset in another file only",
         {area_text("", "", "", "G 0 100 1\n"),
          area_text(mobile_entry(100), object_entry(100), room_entry(100), "M 0 100 1 100\n")},
         "reset-without-mobile",
         1},
    });
}

TEST(check_rules, block_lines_name_records_that_some_area_has) {
    auto world = [](const std::string& tail) {
        return std::vector<std::string>{area_text(mobile_entry(100), "", room_entry(100), "", tail),
                                        other_area};
    };
    const std::string shop_tail = "  0 0 0 0 0  100 100  6 22  0 * a shop\n";
    expect_cases({
        {"a shop of a mobile of the file", world(blocks("100" + shop_tail, "")),
         "shop-keeper-missing", 0},
        {"a shop of no mobile", world(blocks("109" + shop_tail, "")), "shop-keeper-missing", 1},
        {"a shop of another file's mobile", world(blocks("200" + shop_tail, "")),
         "shop-keeper-missing", 0},
        {"a special function of no mobile", world(blocks("", "M 109 spec_guard\n")),
         "special-mobile-missing", 1},
        {"a special function of another file's mobile", world(blocks("", "M 200 spec_guard\n")),
         "special-mobile-missing", 0},
        {"a room special of no room", world(blocks("", "", "D 109 rspec_healing\n")),
         "entry-record-missing", 1},
        {"a trigger of no room", world(blocks("", "", "", "A 109 0 on_enter\n")),
         "entry-record-missing", 1},
    });
}

TEST(check_rules, exits_lead_to_rooms_that_lead_back_through_the_same_door) {
    auto rooms = [](const std::string& text, const std::string& resets = "",
                    const std::string& objects = "") {
        return std::vector<std::string>{area_text("", objects, text, resets), other_area};
    };
    const std::string two_way_door =
        room_entry(100, exit_entry(0, 101, 1)) + room_entry(101, exit_entry(2, 100, 1));
    expect_cases({
        {"a two-way exit",
         rooms(room_entry(100, exit_entry(0, 101)) + room_entry(101, exit_entry(2, 100))),
         "one-way-exit", 0},
        {"no exit back", rooms(room_entry(100, exit_entry(0, 101)) + room_entry(101)),
         "one-way-exit", 1},
        {"the exit back leads elsewhere",
         rooms(room_entry(100, exit_entry(0, 101)) + room_entry(101, exit_entry(2, 102)) +
               room_entry(102, exit_entry(0, 101))),
         "one-way-exit", 1},
        {"the way back is not the opposite direction",
         rooms(room_entry(100, exit_entry(0, 101)) + room_entry(101, exit_entry(0, 100))),
         "one-way-exit", 2},
        {"an exit into another file and back",
         {area_text("", "", room_entry(100, exit_entry(4, 200)), ""),
          area_text("", "", room_entry(200, exit_entry(5, 100)), "")},
         "one-way-exit",
         0},
        {"an exit that can only be looked at", rooms(room_entry(100, "D0\nA wall.\n~\n~\n0 0 0\n")),
         "one-way-exit", 0},
        {"two exits in one direction",
         rooms(room_entry(100, exit_entry(0, 101) + exit_entry(0, 101)) +
               room_entry(101, exit_entry(2, 100))),
         "exit-twice", 1},
        {"exits in two directions",
         rooms(room_entry(100, exit_entry(0, 101) + exit_entry(1, 101)) +
               room_entry(101, exit_entry(2, 100) + exit_entry(3, 100))),
         "exit-twice", 0},
        {"an exit to a room no area has", rooms(room_entry(100, exit_entry(0, 109))),
         "exit-missing-room", 1},
        {"an exit to another file's room", rooms(room_entry(100, exit_entry(0, 200))),
         "exit-missing-room", 0},
        {"a door on both sides", rooms(two_way_door), "door-one-side", 0},
        {"a door on one side",
         rooms(room_entry(100, exit_entry(0, 101, 1)) + room_entry(101, exit_entry(2, 100))),
         "door-one-side", 1},
        {"door resets that agree", rooms(two_way_door, "D 0 100 0 1\nD 0 101 2 1\n"),
         "door-reset-mismatch", 0},
        {"door resets that differ", rooms(two_way_door, "D 0 100 0 1\nD 0 101 2 2\n"),
         "door-reset-mismatch", 1},
        {"a door reset on one side only", rooms(two_way_door, "D 0 101 2 2\n"),
         "door-reset-mismatch", 1},
        {"a key that no object is",
         rooms(room_entry(100, exit_entry(0, 101, 1, 109)) +
               room_entry(101, exit_entry(2, 100, 1))),
         "key-missing", 1},
        {"a key that is an object",
         rooms(room_entry(100, exit_entry(0, 101, 1, 100)) + room_entry(101, exit_entry(2, 100, 1)),
               "", object_entry(100, 18)),
         "key-missing", 0},
        {"a container's key that no object is",
         rooms(room_entry(100), "", object_entry(100, 15, 1, "10 1 109 0")), "key-missing", 1},
        {"a key value of something that is not a container",
         rooms(room_entry(100), "", object_entry(100, 8, 1, "10 1 109 0")), "key-missing", 0},
    });
}

TEST(check_rules, put_and_equipment_resets_fit_the_objects) {
    auto world = [](const std::string& resets) {
        return std::vector<std::string>{area_text(
            mobile_entry(100) + mobile_entry(101),
            object_entry(100, 15) + object_entry(101) + object_entry(102, 9, 17) +
                object_entry(103, 5, 8193) + object_entry(104, 1) + object_entry(105, 9, 17),
            room_entry(100), resets)};
    };
    expect_cases({
        {"a put into a container", world("P 0 101 1 100\n"), "put-not-container", 0},
        {"a put into a treasure", world("P 0 100 1 101\n"), "put-not-container", 1},
        {"a helm on the head", world("M 0 100 1 100\nE 0 102 1 6\n"), "wear-location-mismatch", 0},
        {"a helm wielded", world("M 0 100 1 100\nE 0 102 1 16\n"), "wear-location-mismatch", 1},
        {"a sword wielded", world("M 0 100 1 100\nE 0 103 1 16\n"), "wear-location-mismatch", 0},
        {"a sword as second weapon", world("M 0 100 1 100\nE 0 103 1 18\n"),
         "wear-location-mismatch", 0},
        {"a light as the light", world("M 0 100 1 100\nE 0 104 1 0\n"), "wear-location-mismatch",
         0},
        {"a treasure as the light", world("M 0 100 1 100\nE 0 101 1 0\n"), "wear-location-mismatch",
         1},
        {"a location the server's table lacks", world("M 0 100 1 100\nE 0 101 1 40\n"),
         "wear-location-mismatch", 0},
        {"a helm and a cap on one head", world("M 0 100 1 100\nE 0 102 1 6\nE 0 105 1 6\n"),
         "wear-location-taken", 1},
        {"a helm and a cap on two heads",
         world("M 0 100 1 100\nE 0 102 1 6\nM 0 101 1 100\nE 0 105 1 6\n"), "wear-location-taken",
         0},
        {"a helm worn and a cap given", world("M 0 100 1 100\nE 0 102 1 6\nG 0 105 1\n"),
         "wear-location-taken", 0},
        {"a location the server's table lacks, without WEARLOC.LST",
         world("M 0 100 1 100\nE 0 101 1 40\n"), "reset-out-of-range", 1},
        {"a negative location", world("M 0 100 1 100\nE 0 101 1 -1\n"), "reset-out-of-range", 1},
        {"the last location of the table", world("M 0 100 1 100\nE 0 101 1 20\n"),
         "reset-out-of-range", 0},
        {"a put into a container placed", world("O 0 100 1 100\nP 0 101 1 100\n"),
         "container-not-placed", 0},
        {"a put into a container nothing places", world("P 0 101 1 100\n"), "container-not-placed",
         1},
    });
    // With WEARLOC.LST the list names the server's locations, and its own check reports.
    expect_cases({{"a location the list lacks", world("M 0 100 1 100\nE 0 101 1 40\n"),
                   "reset-out-of-range", 0}},
                 true);
}

TEST(check_rules, a_key_is_an_object_that_some_reset_loads) {
    auto world = [](const std::string& resets) {
        return std::vector<std::string>{
            area_text("", object_entry(100, 18) + object_entry(101, 15, 1, "50 5 100 0"),
                      room_entry(100, exit_entry(0, 101, 1, 100)) +
                          room_entry(101, exit_entry(2, 100, 1, 100)),
                      "O 0 101 1 100\n" + resets)};
    };
    expect_cases({
        {"a key no reset loads, of two doors and a chest", world(""), "key-never-loaded", 3},
        {"a key in a room", world("O 0 100 1 101\n"), "key-never-loaded", 0},
        {"a key in the chest", world("P 0 100 1 101\n"), "key-never-loaded", 0},
    });
}

TEST(check_rules, object_values_weight_and_cost_hold_together) {
    auto world = [](int item_type, const std::string& values, const std::string& weight_cost) {
        std::string object = object_entry(100, item_type, 1, values);
        object.replace(object.rfind("1 1 0\n"), 6, weight_cost + " 0\n");
        return std::vector<std::string>{area_text("", object, room_entry(100), "O 0 100 1 100\n")};
    };
    expect_cases({
        {"a wand with charges left", world(3, "10 5 5 0", "1 1"), "value-out-of-range", 0},
        {"a wand with more charges than it holds", world(3, "10 2 5 0", "1 1"),
         "value-out-of-range", 1},
        {"a staff with more charges than it holds", world(4, "10 2 5 0", "1 1"),
         "value-out-of-range", 1},
        {"a skin with more drink than it holds", world(17, "10 12 0 0", "1 1"),
         "value-out-of-range", 1},
        {"a full skin", world(17, "10 10 0 0", "1 1"), "value-out-of-range", 0},
        {"a sword whose least damage passes its most", world(5, "0 9 3 0", "1 1"),
         "value-out-of-range", 1},
        {"a treasure, whose values mean nothing of that", world(8, "0 9 3 0", "1 1"),
         "value-out-of-range", 0},
        {"a weight below 0", world(8, "0 0 0 0", "-1 1"), "value-out-of-range", 1},
        {"a cost the server reads below 0", world(8, "0 0 0 0", "1 3000000000"),
         "value-out-of-range", 1},
    });
}

TEST(check_rules, descriptions_with_tabs_trailing_blanks_or_control_bytes_are_noted) {
    auto world = [](const std::string& description) {
        std::string room = room_entry(100);
        room.replace(room.find("A plain room."), 13, description);
        return std::vector<std::string>{area_text("", "", room, "")};
    };
    expect_cases({
        {"plain", world("A plain room.\nWith two lines."), "description-style", 0},
        {"a tab", world("A plain\troom."), "description-style", 1},
        {"trailing blanks inside", world("A plain room.  \nWith two lines."), "description-style",
         1},
        {"an escape", world("A plain \x1b[2Jroom."), "description-style", 1},
    });
    std::vector<std::string> bell = world(
        "A plain room.\nA \x07"
        "bell.");
    std::vector<finding> findings = findings_of(bell);
    for (const finding& item : findings) {
        if (item.code != "description-style") continue;
        EXPECT_EQ(item.message,
                  "the description of room 100 has the control byte \\x07 in this line");
        EXPECT_EQ(item.line, line_of(bell[0], "A \x07"));
    }
    EXPECT_EQ(count_code(findings, "description-style"), 1);
}

TEST(check_rules, values_are_those_the_list_files_name) {
    auto mob = [](const std::string& flags, const std::string& extra = "",
                  const std::string& specials = "") {
        return std::vector<std::string>{
            area_text(mobile_entry(100, flags) + extra, "", "", "", blocks("", specials))};
    };
    auto obj = [](int type, unsigned wear, const std::string& values = "0 0 0 0") {
        return std::vector<std::string>{
            area_text("", object_entry(100, type, wear, values), "", "")};
    };
    auto room = [](int sector, unsigned flags, const std::string& rspecs = "",
                   const std::string& triggers = "") {
        return std::vector<std::string>{area_text("", "", room_entry(100, "", sector, flags), "",
                                                  blocks("", "", rspecs, triggers))};
    };
    auto worn = [](int location) {
        return std::vector<std::string>{
            area_text(mobile_entry(100), object_entry(100, 8, 3), room_entry(100),
                      "M 0 100 1 100\nE 0 100 1 " + std::to_string(location) + "\n")};
    };
    expect_cases(
        {
            {"named action bits", mob("7 3 0"), "unknown-flag", 0},
            {"an action bit no entry names", mob("9 0 0"), "unknown-flag", 1},
            {"an affect bit no entry names", mob("1 4 0"), "unknown-flag", 1},
            {"a wear flag no entry names", obj(8, 33), "unknown-flag", 1},
            {"a room flag no entry names", room(1, 2), "unknown-flag", 1},
            {"a named item type", obj(15, 1), "unknown-item-type", 0},
            {"an item type not named", obj(42, 1), "unknown-item-type", 1},
            {"a named sector", room(5, 0), "unknown-sector", 0},
            {"a sector not named", room(9, 0), "unknown-sector", 1},
            {"a named wear location", worn(1), "unknown-wear-location", 0},
            {"a wear location not named", worn(2), "unknown-wear-location", 1},
            {"a special function not named", mob("1 0 0", "", "M 100 spec_dance\n"),
             "unknown-special", 1},
            {"a special function in other letters", mob("1 0 0", "", "M 100 SPEC_GUARD\n"),
             "unknown-special", 0},
            {"the spell of spec_one_spell not named",
             mob("1 0 0", "O\nlightning~\n", "M 100 spec_one_spell\n"), "unknown-spell", 1},
            {"the spell of spec_one_spell named in other letters",
             mob("1 0 0", "O\nBLESS~\n", "M 100 spec_one_spell\n"), "unknown-spell", 0},
            {"a spell kept without spec_one_spell", mob("1 0 0", "O\nlightning~\n"),
             "unknown-spell", 0},
            {"a scroll's spell numbers not named", obj(2, 1, "10 1 99 0"), "unknown-spell", 1},
            {"a scroll's spell numbers named", obj(2, 1, "10 1 3 26"), "unknown-spell", 0},
            {"a treasure's values are no spells", obj(8, 1, "10 1 99 0"), "unknown-spell", 0},
            {"a room special not named", room(1, 0, "D 100 rspec_gloom\n"), "unknown-room-special",
             1},
            {"a named room special", room(1, 0, "D 100 rspec_healing\n"), "unknown-room-special",
             0},
            {"a trigger not named", room(1, 0, "", "A 100 0 on_sneeze\n"), "unknown-trigger", 1},
            {"a named trigger", room(1, 0, "", "P 100 0 block_exit\n"), "unknown-trigger", 0},
        },
        true);
}

TEST(check_rules, values_go_unchecked_without_list_files) {
    std::vector<finding> findings = findings_of({area_text(
        mobile_entry(100, "9 4 0"), object_entry(100, 42, 33), room_entry(100, "", 9, 2), "")});
    for (const finding& item : findings)
        EXPECT_EQ(item.code.rfind("unknown-", 0), std::string::npos);
}

TEST(check_rules, notes_name_what_nothing_uses) {
    const std::string linked_rooms =
        room_entry(100, exit_entry(0, 101)) + room_entry(101, exit_entry(2, 100));
    expect_cases({
        {"a mobile no reset places",
         {area_text(mobile_entry(100), "", linked_rooms, "")},
         "mobile-not-placed",
         1},
        {"a mobile placed from another file",
         {area_text(mobile_entry(100), "", linked_rooms, ""),
          area_text("", "", "", "M 0 100 1 100\n")},
         "mobile-not-placed",
         0},
        {"an object put into a container",
         {area_text("", object_entry(100, 15) + object_entry(101), linked_rooms,
                    "O 0 100 1 100\nP 0 101 1 100\n")},
         "object-not-placed",
         0},
        {"an object no reset places",
         {area_text("", object_entry(100), linked_rooms, "")},
         "object-not-placed",
         1},
        {"rooms that lead to each other",
         {area_text("", "", linked_rooms, "")},
         "room-unreachable",
         0},
        {"a room no exit leads to",
         {area_text("", "", linked_rooms + room_entry(102), "")},
         "room-unreachable",
         1},
        {"a room whose only way in is its own",
         {area_text("", "", linked_rooms + room_entry(102, exit_entry(0, 102)), "")},
         "room-unreachable",
         1},
        {"a record in a far hundred",
         {area_text("", object_entry(950), linked_rooms, "O 0 950 1 100\n")},
         "vnum-outside-area",
         1},
        {"records in neighbouring hundreds",
         {area_text("", object_entry(250), linked_rooms + room_entry(205, exit_entry(0, 205)),
                    "O 0 250 1 100\n")},
         "vnum-outside-area",
         0},
    });
}

TEST(check_rules, a_file_in_the_writers_form_is_not_noted_as_rewritten) {
    const std::string written =
        area_text(mobile_entry(100), object_entry(100), room_entry(100, exit_entry(0, 100)), "");
    std::string crlf;
    for (char c : written) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string spaced = written;
    spaced.insert(spaced.find("#ROOMS"), "\n");

    EXPECT_EQ(count_code(findings_of({written}), "rewritten-on-save"), 0);
    EXPECT_EQ(count_code(findings_of({crlf}), "rewritten-on-save"), 0);
    std::vector<finding> findings = findings_of({spaced});
    ASSERT_EQ(count_code(findings, "rewritten-on-save"), 1);
    for (const finding& item : findings)
        if (item.code == "rewritten-on-save") {
            // The blank line added before "#ROOMS" is the first to change.
            EXPECT_EQ(item.line, line_of(spaced, "#ROOMS") - 1);
            EXPECT_EQ(item.message,
                      "saving this area in the editor would change the file from this line on "
                      "(it writes \"#ROOMS\" here)");
        }
}

TEST(check_rules, first_changed_line_counts_lines_of_the_file_as_it_stands) {
    std::string shown;
    EXPECT_EQ(first_changed_line("a\nb\n", "a\nb\n", &shown), 0);
    EXPECT_EQ(first_changed_line("a\r\nb\r\nc\r\n", "a\nb\nd\n", &shown), 3);
    EXPECT_EQ(shown, "d");
    EXPECT_EQ(first_changed_line("a\nb\n", "a\nb\nmore\n", &shown), 3);
    EXPECT_EQ(shown, "more");
    EXPECT_EQ(first_changed_line("a\nb\nextra\n", "a\nb\n", &shown), 3);
    EXPECT_EQ(shown, "");
}

TEST(check_rules, a_parse_error_is_reported_at_its_line_and_the_other_files_still_count) {
    std::string broken = area_text("", object_entry(300) + object_entry(301) + "Q\n", "", "");
    std::string fine = area_text("", "", room_entry(100, exit_entry(0, 301) + exit_entry(1, 999)),
                                 "O 0 300 1 100\n");
    std::vector<finding> findings = findings_of({broken, fine});
    ASSERT_EQ(count_code(findings, "parse-error"), 1);
    const finding& error = findings[1];
    EXPECT_EQ(error.file, "AREA1.ARE");
    EXPECT_EQ(error.line, line_of(broken, "Q\n"));
    EXPECT_EQ(error.message,
              "Unknown Obj Letter(Looking for 'E', 'A', 'T', 'M', or 'F') (the editor stops "
              "reading here)");
    // Object 300, read before the error, counts: the O reset finds it. Object 301, which the
    // error broke off, may be the broken file's: the exit to it is held back, counted in one
    // note; the exit to room 999, outside the broken file's hundreds, is reported.
    EXPECT_EQ(count_code(findings, "reset-missing-object"), 0);
    EXPECT_EQ(count_code(findings, "exit-missing-room"), 1);
    EXPECT_EQ(findings[0].code, "held-back");
    EXPECT_EQ(findings[0].file, "AREA1.ARE");
    EXPECT_EQ(findings[0].message,
              "1 finding held back: it names vnums that this file may define in the part that "
              "could not be read");
    // And the reader's lists are empty again.
    EXPECT_EQ(mob_list, nullptr);
    EXPECT_EQ(room_list, nullptr);
    EXPECT_EQ(mob_reset_list, nullptr);
}

TEST(check_rules, a_missing_tilde_is_one_error_at_the_strings_first_line_and_no_flood) {
    std::string room = room_entry(301, exit_entry(0, 100));
    std::string description = "A plain room.\n~\n";
    room.replace(room.find(description), description.size(), "A plain room.\n");
    std::string broken = area_text(
        mobile_entry(300), "", room_entry(300, exit_entry(0, 100)) + room + room_entry(302), "");
    // Room 300 and mobile 300, read before the error, count; rooms 301 and 302 may be in
    // the part of the file that could not be read.
    std::string fine = area_text(
        "", "", room_entry(100, exit_entry(1, 301) + exit_entry(2, 300) + exit_entry(3, 302)),
        "M 0 300 1 100  * ?????? -> A Room\n");
    std::vector<finding> findings = findings_of({broken, fine});
    std::string all;
    for (const finding& item : findings)
        all += item.file + ":" + std::to_string(item.line) + ": " + item.message + "\n";
    ASSERT_EQ(findings.size(), 2u) << all;
    EXPECT_EQ(findings[0].code, "held-back") << all;
    EXPECT_EQ(findings[0].file, "AREA1.ARE");
    const finding& error = findings[1];
    EXPECT_EQ(error.code, "parse-error");
    EXPECT_EQ(error.level, severity::error);
    int first = line_of(broken, "A plain room.\n3 0 1");
    EXPECT_EQ(error.line, first);
    EXPECT_EQ(error.message.substr(0, error.message.find(" (")), "the string that begins at line " +
                                                                     std::to_string(first) +
                                                                     " runs on for 5 lines: "
                                                                     "is its '~' missing?")
        << all;
}

TEST(check_rules, an_unknown_block_or_reset_letter_is_named_and_a_newer_format_is_said_so) {
    struct {
        const char* name;
        std::string text;
        const char* message;
    } const cases[] = {
        {"unknown block", "#AREA { 1 50} Wren     Test~\n#GARDEN\n#$\n",
         "Unknown Block Type \"#GARDEN\" (the editor stops reading here)"},
        {"newer header", "#AREADATA\nName Test~\nEnd\n#$\n",
         "Unknown Block Type \"#AREADATA\": a newer area format that this program does not "
         "read (the editor stops reading here)"},
        {"unknown reset", area_text("", "", room_entry(100), "Q 0 1 2 3\n"),
         "Unknown Reset Type \"Q\" (the editor stops reading here)"},
        {"newer reset", area_text("", "", room_entry(100), "T 0 1 2 3\n"),
         "Unknown Reset Type \"T\": a newer area format that this program does not read (the "
         "editor stops reading here)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<finding> findings = findings_of({c.text});
        ASSERT_EQ(count_code(findings, "parse-error"), 1);
        for (const finding& item : findings) {
            if (item.code == "parse-error") {
                EXPECT_EQ(item.message, c.message);
            }
        }
    }
}

TEST(check_rules, each_finding_stands_at_the_line_that_holds_what_it_is_about) {
    std::string text = area_text(
        mobile_entry(100), "", room_entry(100, exit_entry(0, 109)) + room_entry(101),
        "M 0 100 1 100\n* a comment\nM 0 108 1 100\n", blocks("", "", "", "A 107 0 on_enter\n"));
    std::vector<finding> findings = findings_of({text});
    auto line_with = [&findings](const std::string& code, int vnum) {
        for (const finding& item : findings)
            if (item.code == code && item.vnums.back() == vnum) return item.line;
        return -1;
    };
    EXPECT_EQ(line_with("exit-missing-room", 109), line_of(text, "D0\n"));
    EXPECT_EQ(line_with("room-unreachable", 101), line_of(text, "#101"));
    EXPECT_EQ(line_with("reset-missing-mobile", 108), line_of(text, "M 0 108"));
    EXPECT_EQ(line_with("entry-record-missing", 107), line_of(text, "A 107"));
}

TEST(check_rules, block_lines_and_object_values_are_reported_at_their_own_lines) {
    std::string text =
        area_text(mobile_entry(100), object_entry(100, 42) + object_entry(101, 2, 1, "10 99 0 0"),
                  room_entry(100, exit_entry(0, 100, 1, 109)), "M 0 100 1 100\n",
                  blocks("", "M 100 spec_dance\n"));
    std::vector<finding> findings = findings_of({text}, true);
    auto line_with = [&findings](const std::string& code) {
        for (const finding& item : findings)
            if (item.code == code) return item.line;
        return -1;
    };
    EXPECT_EQ(line_with("unknown-special"), line_of(text, "M 100 spec_dance"));
    EXPECT_EQ(line_with("unknown-item-type"), line_of(text, "42 0 1"));
    EXPECT_EQ(line_with("unknown-spell"), line_of(text, "10 99 0 0"));
    EXPECT_EQ(line_with("key-missing"), line_of(text, "D0\n"));
}

TEST(check_rules, shop_lines_of_the_older_form_are_read_as_the_editor_reads_them_and_noted) {
    const std::string tail =
        "#SHOPS\n100  0 0 0 0 0  100 100  0 23 * old\n101  0 0 0 0 0  100 100  0 23  2\n"
        "102  0 0 0 0 0  100 100  6 20\n0\n\n\n#SPECIALS\nS\n\n#RSPECS\nS\n\n#TRIGGERS\nS\n";
    const std::string text = area_text(mobile_entry(100) + mobile_entry(101) + mobile_entry(102),
                                       "", room_entry(100), "", tail);
    std::vector<finding> findings = findings_of({text});
    EXPECT_EQ(count_code(findings, "parse-error"), 0);
    ASSERT_EQ(count_code(findings, "shop-without-race"), 2);
    std::vector<int> lines;
    for (const finding& item : findings)
        if (item.code == "shop-without-race") lines.push_back(item.line);
    EXPECT_EQ(lines, (std::vector<int>{line_of(text, "100  0 0"), line_of(text, "102  0 0")}));
}

}  // namespace
