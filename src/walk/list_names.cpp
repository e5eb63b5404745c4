/*
 * Turns flags and numbers into names from list files and writes them into a line already begun.
 * print_flag_names reads through the list on each call and either writes a matching name at once
 * in brackets or gathers it for print_sentence, while print_value_name leaves the search to
 * find_value_entry. When a list cannot be opened, a notice takes the place of the names.
 */
#include "walk/list_names.h"

#include <cctype>
#include <string>

#include "format/list_files.h"
#include "format/read_primitives.h"
#include "platform/console.h"

namespace {

// Told inside the line being written, which then goes on.
void report_missing_file(const char* list_file) {
    stdout_printf(" *File '%s' couldn't be opened*", list_file);
}

// The text comes in by value, so the caller's name keeps its case.
std::string with_case(std::string text, int (*convert)(int)) {
    for (char& c : text) c = (char)convert((unsigned char)c);
    return text;
}

// Each ending closes a quotation that is not opened here; the caller writes the opening words
// first.
void print_sentence(const std::string& names, int name_count) {
    if (name_count == 0) {
        stdout_write("are... oh, I don't have any of those. *sniff*'.\n");
    } else if (name_count == 1) {
        stdout_printf("consist of only %s'.\n", names.c_str());
    } else {
        std::string joined = names;
        // "a, b, c" becomes "a, b, and c", and "a, b" becomes "a, and b". Two or more names
        // guarantee the comma that rfind looks for.
        joined.insert(joined.rfind(',') + 1, " and");
        stdout_printf("are %s'.\n", joined.c_str());
    }
}

}  // namespace

void print_flag_names(uint32_t flags, const char* list_file, flag_names_form form) {
    list_file_reader list(list_file);
    if (!list.is_open()) {
        report_missing_file(list_file);
        return;
    }
    std::string names;
    int name_count = 0;
    uint32_t bits;
    // The first entry whose bits cannot be read ends the loop, and later entries are not looked
    // at.
    while (list.next_entry() && list.read_bits(bits)) {
        // One shared bit is enough, so an entry with several bits shows even when the flags hold
        // just some of them.
        if ((bits & flags) == 0) continue;
        if (form == flag_names_form::bracketed) {
            stdout_printf(" [%s]", with_case(list.name(), std::toupper).c_str());
        } else {
            // The separator goes before each name but the first, leaving no trailing comma for
            // print_sentence to trip on.
            if (name_count > 0) names += ", ";
            names += list.name();
            ++name_count;
        }
    }
    if (form == flag_names_form::sentence) print_sentence(names, name_count);
}

void print_value_name(int16_t value, const char* list_file, value_name_form form) {
    std::string name;
    list_lookup result = find_value_entry(value, list_file, &name);
    if (result == list_lookup::file_missing) {
        report_missing_file(list_file);
    } else if (result == list_lookup::not_found) {
        stdout_write(form == value_name_form::bracketed ? " <UNKNOWN>" : "unknown");
    } else if (form == value_name_form::bracketed) {
        stdout_printf(" <%s>", with_case(name, std::tolower).c_str());
    } else {
        stdout_write(name.c_str());
    }
}
