// What the checker keeps of each area file once the reader's lists are cleared again: the
// fields the checks look at, and the line each record starts on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "check/text_style.h"
#include "check/vnum_ranges.h"
#include "format/dropped_entries.h"

struct list_names;

// The item type of containers, whose third value is their key.
constexpr int16_t container_item_type = 15;

struct mobile_record {
    int16_t vnum = 0;
    int line = 0;
    uint32_t action_flags = 0;
    uint32_t affect_flags = 0;
    uint32_t languages_known = 0;
    std::string special_function;
    int special_line = 0;  // its #SPECIALS line
    std::string spell_name;
};

struct object_record {
    int16_t vnum = 0;
    int line = 0;
    int type_line = 0;    // of the item type and flags
    int values_line = 0;  // of the four values
    int weight_line = 0;  // of the weight and cost
    text_fault long_description_fault;
    int16_t item_type = 0;
    uint32_t object_flags = 0;
    uint32_t wear_flags = 0;
    int16_t values[4] = {0, 0, 0, 0};
    int16_t weight = 0;
    uint32_t cost = 0;
};

struct exit_record {
    bool present = false;
    int line = 0;           // its "D" line
    int replaced_line = 0;  // an earlier "D" line of the direction that it replaced, or 0
    int16_t to_room = 0;
    int16_t key = 0;
    int16_t door_type = 0;
};

struct room_record {
    int16_t vnum = 0;
    int line = 0;
    text_fault description_fault;
    uint32_t flags = 0;
    int16_t sector_type = 0;
    exit_record exits[6];
    std::string rspec;
    bool has_trigger = false;
    std::string trigger_name;
};

struct reset_record {
    char type = 0;
    int16_t argument1 = 0;
    int16_t argument2 = 0;
    int16_t argument3 = 0;
    int line = 0;
};

// One area file as checked.
struct area_model {
    // The name shown in the findings, as the file was named on the command line.
    std::string file;
    // Where its checking order puts it.
    int order = 0;
    // False when the file could not be read or its reading stopped at a parse error: it
    // then holds the records read before the error, and what the rest of the file defines
    // is not known.
    bool read_whole = false;
    // True when a boot list named it: the server reads it in its place among the others.
    bool in_boot_list = false;
    // The most frequent hundred of its vnums, as the editor works it out.
    int16_t area_number = 0;
    // Whether any vnum of the file was read (that of a record a parse error broke off
    // too), so that area_number tells the hundreds it numbers its records in.
    bool numbered = false;
    std::vector<mobile_record> mobiles;  // in file order
    std::vector<object_record> objects;  // in file order
    std::vector<room_record> rooms;      // in file order
    // The mobile resets first, each M followed by its E and G resets as the file has
    // them, then the O, P, D and R resets, each kind in file order.
    std::vector<reset_record> resets;
    std::vector<dropped_entry> dropped;
    // The list files its values are checked against; null when there are none.
    std::shared_ptr<const list_names> lists;
};

struct world_model {
    std::vector<area_model> areas;  // in checking order
    // True when a folder or a boot list was given: a record no area has is then missing
    // from the server's world, not only from the files checked.
    bool whole = false;
    // Vnums the server makes itself: their objects need no reset.
    std::vector<vnum_range> builtin_vnums;
};
