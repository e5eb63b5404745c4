// The values and names the list files of one folder give the game's flags and
// enumerations, read once for the whole check.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/finding.h"

// The bits a flag list names: every bit of any of its entries.
struct flag_names {
    bool present = false;
    // Taken from the data folder, whose lists may not be the server's.
    bool shipped = false;
    uint32_t bits = 0;
    bool names(uint32_t value) const { return (value & ~bits) == 0; }
};

// Each value with the name of the first entry that holds it.
struct value_names {
    bool present = false;
    bool shipped = false;
    std::unordered_map<int, std::string> entries;
    bool names(int value) const { return entries.count(value) != 0; }
    // The value's name, or "" when the list does not name it.
    std::string name_of(int value) const;
};

// Names compared regardless of case, as the server looks them up.
struct word_names {
    bool present = false;
    bool shipped = false;
    std::unordered_set<std::string> words;  // lower case
    bool names(const std::string& word) const;
};

struct list_names {
    std::string folder;
    flag_names action_flags;       // ACTIONS.LST
    flag_names affect_flags;       // AFFECTS.LST
    flag_names languages;          // KLANG.LST
    flag_names object_flags;       // OBJFLAGS.LST
    flag_names wear_flags;         // WEARFLAG.LST
    flag_names room_flags;         // RFLAGS.LST
    value_names item_types;        // ITYPES.LST
    value_names sectors;           // SECTORS.LST
    value_names wear_locations;    // WEARLOC.LST
    value_names spell_numbers;     // SPELLS.LST
    word_names spells;             // SPELLS.LST
    word_names special_functions;  // SPECFUNS.LST
    word_names room_specials;      // RSPECS.LST
    word_names triggers;           // TRIGGERS.LST
    // The files of those that the folder lacks (or that would not read).
    std::vector<std::string> missing;
    // The files of those that were taken from the data folder.
    std::vector<std::string> shipped;
    // True when the folder holds none of them.
    bool none_found = false;
    // True when one of them is there but could not be read (not a regular file, too large,
    // no permission): the check cannot be trusted, as for an unreadable area file.
    bool unreadable = false;
};

// Where each list file is looked for: the world's own folders in turn (an empty name is
// the current folder), then the data folder (none when empty).
struct list_sources {
    std::vector<std::string> folders;
    std::string data_folder;
};

// Reads the list files, each from the first source that has it. A list file with a
// malformed number is reported as a parse error, one that cannot be read as unreadable;
// both count as missing.
list_names read_list_names(const list_sources& sources, finding_list& findings);
// The same for the list files of one folder alone.
list_names read_list_names(const std::string& folder, finding_list& findings);
