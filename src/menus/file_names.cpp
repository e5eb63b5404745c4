#include "menus/file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "base/owned_string.h"
#include "platform/files.h"
#include "ui/prompts.h"
#include "ui/whole_keys.h"

namespace {

const char illegal_message[] = "\n          Illegal Filename.";
constexpr size_t longest_name = 12;

std::optional<std::string> refuse(const char* message) {
    message_box_whole(message);
    return std::nullopt;
}

// "keep" and "keep.txt" both become "KEEP.ARE": any extension becomes "ARE".
std::string normalised(const char* typed) {
    std::string name = typed;
    for (char& ch : name)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    size_t dot = name.find('.');
    return dot == std::string::npos ? name + ".ARE" : name.substr(0, dot + 1) + "ARE";
}

// A name that stays in the current folder, that a DOS name could hold, and that the load
// list shows (a name starting with "." would be hidden).
bool holds_a_safe_name(const std::string& name) {
    if (name[0] == '.') return false;
    for (unsigned char ch : name) {
        if (ch < ' ' || ch == 127 || ch == ' ') return false;
        if (std::strchr("/\\:*?\"<>|", ch)) return false;
    }
    return true;
}

// Whether a file of that name can be made here: made exclusively, so that an existing
// file is never opened, and removed again since it was ours.
bool can_be_created(const std::string& name) {
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(name.c_str());
    return true;
}

}  // namespace

std::optional<std::string> check_file_name(const char* typed) {
    if (!typed || !*typed) return refuse("\n        Illegal Filename.");
    std::string name = normalised(typed);
    if (name.size() > longest_name) return refuse("\n     Illegal Filename.  Too Long.");
    if (!holds_a_safe_name(name)) return refuse(illegal_message);

    // The rest of the program matches file names ignoring case, so "keep.are" is this file.
    std::string existing = resolve_file_name(name);
    struct stat st;
    if (::stat(existing.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return refuse(illegal_message);
        int key = message_box_whole(
            " A File with the Name Already Exsists.\n           Use Anyway(Y/N)?");
        if (key != 'Y' && key != 'y') return std::nullopt;
        return name;
    }
    if (!can_be_created(name)) return refuse(illegal_message);
    return name;
}

form_field file_name_field(key_set keys, field_place place, char*& file_name) {
    form_field field = typed_text_field(keys, place, file_name, 12);
    field.edit = [place, &file_name] {
        std::string typed = input_text(place.column, place.row, file_name, 12);
        std::optional<std::string> checked = check_file_name(typed.c_str());
        replace_string(file_name, checked ? checked->c_str() : nullptr);
    };
    return field;
}
