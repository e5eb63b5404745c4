#include "walk/list_names.h"

#include <cctype>
#include <memory>
#include <string>

#include "io/list_files.h"
#include "io/read_primitives.h"
#include "platform/console.h"

namespace {

// Opens the list file, or reports it in the line being written and gives null.
std::unique_ptr<text_file> open_list_file(const char* list_file) {
    std::unique_ptr<text_file> f(text_file::open(list_file));
    if (!f) stdout_printf(" *File '%s' couldn't be opened*", list_file);
    return f;
}

// Calls take(name) for each entry up to "END"; take reads the entry's number itself
// (flag and value lists read it differently) and returns false to stop early.
template <typename take_entry>
void for_each_entry(text_file* f, take_entry take) {
    std::string name;
    for (;;) {
        read_string(&name, f);
        if (is_list_end(name, f)) return;
        if (!take(name)) return;
    }
}

std::string with_case(std::string text, int (*convert)(int)) {
    for (char& c : text) c = (char)convert((unsigned char)c);
    return text;
}

void print_sentence(const std::string& names, int name_count) {
    if (name_count == 0) {
        stdout_write("are... oh, I don't have any of those. *sniff*'.\n");
    } else if (name_count == 1) {
        stdout_printf("consist of only %s'.\n", names.c_str());
    } else {
        std::string joined = names;
        joined.insert(joined.rfind(',') + 1, " and");
        stdout_printf("are %s'.\n", joined.c_str());
    }
}

}  // namespace

void print_flag_names(uint32_t flags, const char* list_file, flag_names_form form) {
    std::unique_ptr<text_file> f = open_list_file(list_file);
    if (!f) return;
    std::string names;
    int name_count = 0;
    for_each_entry(f.get(), [&](const std::string& name) {
        if ((read_flags(f.get()) & flags) == 0) return true;
        if (form == flag_names_form::bracketed) {
            stdout_printf(" [%s]", with_case(name, std::toupper).c_str());
        } else {
            if (name_count > 0) names += ", ";
            names += name;
            ++name_count;
        }
        return true;
    });
    if (form == flag_names_form::sentence) print_sentence(names, name_count);
}

void print_value_name(int16_t value, const char* list_file, value_name_form form) {
    std::unique_ptr<text_file> f = open_list_file(list_file);
    if (!f) return;
    bool found = false;
    for_each_entry(f.get(), [&](const std::string& name) {
        if (read_integer(f.get()) != value) return true;
        if (form == value_name_form::bracketed)
            stdout_printf(" <%s>", with_case(name, std::tolower).c_str());
        else
            stdout_write(name.c_str());
        found = true;
        return false;
    });
    if (!found) stdout_write(form == value_name_form::bracketed ? " <UNKNOWN>" : "unknown");
}
