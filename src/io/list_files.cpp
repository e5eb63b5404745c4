/*
 * Reads a list file from the top on each call: a loop takes an entry's name with read_string, asks
 * is_list_end whether the list is over, then reads the number behind the name if there is one.
 * check_list_file runs that loop to report faults, while the two lookups share find_name and
 * differ only in the number format they read.
 */
#include "io/list_files.h"

#include <algorithm>
#include <memory>

#include "io/read_primitives.h"
#include "platform/console.h"
#include "ui/prompts.h"

namespace {

// The name buffer of a lookup holds 80 bytes with its terminator.
constexpr size_t longest_name = 79;

// Reports once per line feed; the line shown is where the reader stands after the whole name, so
// it is the same in each report.
void report_line_feeds_in_name(const std::string& name) {
    size_t feeds = static_cast<size_t>(std::count(name.begin(), name.end(), '\n'));
    for (size_t i = 0; i < feeds; ++i) {
        stdout_printf(" Newline detected(line %u): Missing '~'?\n",
                      static_cast<unsigned>(line_number));
        console_pause(2);
    }
}

// Reads entries up to the end of the list; the first whose number read_matches accepts
// gives the name.
template <typename matcher>
std::string find_name(const char* list_file, matcher read_matches) {
    std::unique_ptr<text_file> f(text_file::open(list_file));
    if (!f) return "(Unknown)";
    std::string name;
    for (;;) {
        read_string(&name, f.get());
        if (is_list_end(name, f.get())) return "(Unknown)";
        // The matcher must read the number even of an entry it rejects, or the next read_string
        // would start inside it.
        if (read_matches(f.get())) return name.substr(0, longest_name);
    }
}

}  // namespace

// An empty name with more of the file behind it does not end the list.
bool is_list_end(const std::string& entry_name, const text_file* f) {
    return entry_name == "END" || (entry_name.empty() && f->at_end());
}

void check_list_file(const char* name) {
    line_number = 0;
    stdout_printf("Checking file: %s\n", name);
    std::unique_ptr<text_file> f(text_file::open(name));
    if (!f) {
        stdout_write(" Could not open file.\n");
        console_pause(2);
        return;
    }
    // Phase 2 has both a mark and a number, 3 only the mark, 0 only the number, 1 neither.
    bool marked_entries = list_check_phase == 2 || list_check_phase == 3;
    bool numbered_entries = list_check_phase == 0 || list_check_phase == 2;
    std::string entry;
    for (;;) {
        // One character is taken before each name, and an 'X' there ends the list.
        if (marked_entries && read_char(f.get()) == 'X') break;
        read_string(&entry, f.get());
        if (is_list_end(entry, f.get())) break;
        report_line_feeds_in_name(entry);
        // The value is dropped; reading it brings the next read_string to the next name.
        if (numbered_entries) read_flags(f.get());
    }
}

std::string lookup_value_name(int16_t value, const char* list_file) {
    return find_name(list_file, [value](text_file* f) { return read_integer(f) == value; });
}

std::string lookup_flags_name(uint32_t value, const char* list_file) {
    return find_name(list_file, [value](text_file* f) { return read_flags(f) == value; });
}

void value_name(int16_t value, const char* list_file, int first_column, int row, int last_column,
                int attribute) {
    print_field(lookup_value_name(value, list_file).c_str(), first_column, row, last_column,
                attribute);
}

void flags_name(uint32_t value, const char* list_file, int first_column, int row, int last_column,
                int attribute) {
    print_field(lookup_flags_name(value, list_file).c_str(), first_column, row, last_column,
                attribute);
}
