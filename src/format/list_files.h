// List files (".LST"): the names of the values of the game's flags and enumerations,
// read afresh on every use. The reader of their entries, their check at start-up and
// the lookups of a value's name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "format/read_context.h"
#include "platform/text_file.h"

// The entry forms the start-up check knows, in the order it checks them.
enum class list_check_form { value_and_flag_list, name_list, spell_list, trigger_list };

// Checks one list file in the entry form, reporting on the console's standard output a
// file that cannot be opened and every name that runs over a line end. A malformed number
// is a parse error (parse_error.h) naming the file.
void check_list_file(const char* name, list_check_form form);

// True when the entry name just read ends the list: "END", or nothing left in the file
// (a list without its "END" must not be read forever).
bool is_list_end(const std::string& entry_name, const read_context* f);

// Walks the entries of one list file in file order; every reader of list files goes
// through it. next_entry reads an entry's marker (marked lists only: the spell and
// trigger lists) and its name; the caller then reads the entry's number, if the list
// has one, with read_value or read_bits. A malformed number ends the list at that entry
// (the program goes on: only the start-up check, which reads file() itself, treats a
// malformed list file as fatal).
class list_file_reader {
public:
    enum entry_form { unmarked, marked };

    // Opens the list file of the working folder, or, when it has none, the one of the data
    // folder (both names matched ignoring case).
    explicit list_file_reader(const char* name, entry_form form = unmarked);
    // Walks a file already read (null: no entries); the name is the one parse errors give.
    list_file_reader(std::unique_ptr<text_file> file, entry_form form, const char* name = "");
    list_file_reader(const list_file_reader&) = delete;
    list_file_reader& operator=(const list_file_reader&) = delete;

    // False when the file cannot be opened; there are then no entries.
    bool is_open() const { return in_ != nullptr; }
    // Reads the next entry; false at the end of the list: the name "END", the marker "X"
    // of a marked list, or the end of the file. (In a marked list the marker is read
    // first, so a line "END~" gives the marker E and the name ND.)
    bool next_entry();

    // The entry's number; false (and the list ends) when it is malformed.
    bool read_value(int16_t& value);
    bool read_bits(uint32_t& bits);

    int marker() const { return marker_; }
    const std::string& name() const { return name_; }
    read_context* file() { return in_.get(); }

private:
    std::unique_ptr<text_file> file_;
    std::unique_ptr<read_context> in_;
    entry_form form_;
    bool ended_ = false;
    int marker_ = 0;
    std::string name_;
};

enum class list_lookup { found, not_found, file_missing };
// Finds the first entry of a value list that holds the value; its whole name goes to
// *name when found.
list_lookup find_value_entry(int16_t value, const char* list_file, std::string* name);

// The name a value list gives a value, or "(Unknown)" (also when the file is missing).
// Names are cut to 79 characters.
std::string lookup_value_name(int16_t value, const char* list_file);
// The same for a flag list; only an entry with exactly these bits counts.
std::string lookup_flags_name(uint32_t value, const char* list_file);
