/*
 * Keeps one snapshot of a file's presence, size and modification time, which a later call compares
 * with a fresh one.
 */
#include "menus/file_on_disk.h"

#include <sys/stat.h>

#include <string>

#include "platform/files.h"

namespace {

struct disk_state {
    bool present = false;
    off_t size = 0;
    timespec modified{};
};

disk_state state_of(const std::string& name) {
    disk_state state;
    struct stat st;
    // Any failure of stat counts as an absent file with size and time zero, so two failures
    // compare equal.
    if (::stat(name.c_str(), &st) != 0) return state;
    state.present = true;
    state.size = st.st_size;
    state.modified = st.st_mtim;
    return state;
}

std::string noted_name;
disk_state noted;

}  // namespace

void note_file_on_disk(const char* file_name) {
    noted_name = file_name ? resolve_file_name(file_name) : std::string();
    noted = state_of(noted_name);
}

bool changed_on_disk(const char* file_name) {
    if (!file_name || noted_name.empty() || resolve_file_name(file_name) != noted_name)
        return false;
    disk_state now = state_of(noted_name);
    // Nanoseconds are compared too, so times of 10.2 and 10.7 seconds differ even at equal size.
    return now.present != noted.present || now.size != noted.size ||
           now.modified.tv_sec != noted.modified.tv_sec ||
           now.modified.tv_nsec != noted.modified.tv_nsec;
}
