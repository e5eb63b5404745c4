/*
 * Every walk over a list file runs through one reader: next_entry reads the name, then the caller
 * reads the number if the list has one, because the next call expects to stand at a new entry. The
 * start-up check walks to the end and lets a bad number throw, while the lookups reopen the file
 * each time and stop at the first match.
 */
#include "format/list_files.h"

#include <algorithm>

#include "format/read_primitives.h"
#include "platform/console.h"
#include "platform/data_folder.h"

namespace {

// The name buffer of a lookup holds 80 bytes with its terminator.
constexpr size_t longest_name = 79;

// One message and pause per line feed: a name spread over three lines holds two, so it is reported
// twice with the same line number.
void report_line_feeds_in_name(const std::string& name, int64_t line_number) {
    size_t feeds = static_cast<size_t>(std::count(name.begin(), name.end(), '\n'));
    for (size_t i = 0; i < feeds; ++i) {
        stdout_printf(" Newline detected(line %lld): Missing '~'?\n",
                      static_cast<long long>(line_number));
        console_pause(2);
    }
}

// The first entry whose number read_matches accepts.
template <typename matcher>
list_lookup find_entry(const char* list_file, matcher read_matches, std::string* name) {
    // A malformed number makes read_matches false and the following next_entry false too, so the
    // result is not_found even if a later entry would match. *name is written only on a match.
    list_file_reader list(list_file);
    if (!list.is_open()) return list_lookup::file_missing;
    while (list.next_entry()) {
        if (read_matches(list)) {
            *name = list.name();
            return list_lookup::found;
        }
    }
    return list_lookup::not_found;
}

std::string shown_name(list_lookup result, const std::string& name) {
    return result == list_lookup::found ? name.substr(0, longest_name) : "(Unknown)";
}

// The working folder's copy wins, so that a game's own lists are used whenever they are
// there; the shipped copy in the data folder fills in for a missing one.
std::unique_ptr<text_file> open_list_file(const char* name) {
    if (std::unique_ptr<text_file> here = text_file::open(name)) return here;
    std::string shipped = data_folder();
    // Without this test the path would become "/" plus the name, at the root of the file system.
    if (shipped.empty()) return nullptr;
    return text_file::open(shipped + "/" + name);
}

}  // namespace

// An empty name ends the list only with nothing left to read; a lone "~" with more bytes after it
// is an ordinary nameless entry.
bool is_list_end(const std::string& entry_name, const read_context* f) {
    return entry_name == "END" || (entry_name.empty() && f->at_end());
}

list_file_reader::list_file_reader(const char* name, entry_form form)
    : list_file_reader(open_list_file(name), form, name) {}

// in_ refers to *file_, so file_ must stay declared before it: it is then built first and
// destroyed last.
list_file_reader::list_file_reader(std::unique_ptr<text_file> file, entry_form form,
                                   const char* name)
    : file_(std::move(file)),
      in_(file_ ? std::make_unique<read_context>(*file_, name) : nullptr),
      form_(form) {}

// Only a failed number sets ended_; after "END" or "X" another call would read on, so callers stop
// at the first false.
bool list_file_reader::next_entry() {
    if (!in_ || ended_) return false;
    if (form_ == marked) {
        // The marker is consumed even when it ends the list.
        marker_ = read_char(in_.get());
        if (marker_ == 'X') return false;
    }
    read_string(&name_, in_.get());
    return !is_list_end(name_, in_.get());
}

bool list_file_reader::read_value(int16_t& value) {
    // Once ended_ is set, the short circuit reads nothing more and leaves value untouched.
    ended_ = ended_ || !in_ || !try_read_integer(in_.get(), &value);
    return !ended_;
}

bool list_file_reader::read_bits(uint32_t& bits) {
    ended_ = ended_ || !in_ || !try_read_flags(in_.get(), &bits);
    return !ended_;
}

void check_list_file(const char* name, list_check_form form) {
    stdout_printf("Checking file: %s\n", name);
    bool marked_entries =
        form == list_check_form::spell_list || form == list_check_form::trigger_list;
    bool numbered_entries =
        form == list_check_form::value_and_flag_list || form == list_check_form::spell_list;
    list_file_reader list(name,
                          marked_entries ? list_file_reader::marked : list_file_reader::unmarked);
    if (!list.is_open()) {
        stdout_write(" Could not open file.\n");
        console_pause(2);
        return;
    }
    while (list.next_entry()) {
        report_line_feeds_in_name(list.name(), list.file()->line_number);
        if (numbered_entries) read_flags(list.file());
    }
}

list_lookup find_value_entry(int16_t value, const char* list_file, std::string* name) {
    return find_entry(
        list_file,
        [value](list_file_reader& list) {
            // Left unset by a failed read, which is why the comparison comes after the &&.
            int16_t entry_value;
            return list.read_value(entry_value) && entry_value == value;
        },
        name);
}

std::string lookup_value_name(int16_t value, const char* list_file) {
    std::string name;
    return shown_name(find_value_entry(value, list_file, &name), name);
}

std::string lookup_flags_name(uint32_t value, const char* list_file) {
    std::string name;
    list_lookup result = find_entry(
        list_file,
        [value](list_file_reader& list) {
            // Terms are summed before comparing: an entry "1|2" matches 3, but neither 1 nor 2.
            uint32_t bits;
            return list.read_bits(bits) && bits == value;
        },
        &name);
    return shown_name(result, name);
}
