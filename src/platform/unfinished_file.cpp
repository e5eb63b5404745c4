#include "platform/unfinished_file.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <ctime>

#include "platform/files.h"

namespace {

// Lock-free, so a signal handler may read it at any point of a registration.
std::atomic<unfinished_file*> top{nullptr};

// mkstemp's part of the name: six letters or digits.
constexpr size_t random_part = 6;
const char* const kept_extensions[] = {".are", ".qbk", ".sav", ".org"};
constexpr time_t stale_after_seconds = 60;

// ".NAME.EXT.xxxxxx", where NAME.EXT is a file the program writes.
bool has_unfinished_name(const std::string& name) {
    if (name.size() < 1 + 4 + 1 + random_part || name[0] != '.') return false;
    size_t dot = name.size() - random_part - 1;
    if (name[dot] != '.') return false;
    for (size_t i = dot + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    for (const char* extension : kept_extensions)
        if (strncasecmp(name.c_str() + dot - 4, extension, 4) == 0) return true;
    return false;
}

// The file's size when it is a stale copy, removed; -1 when it is left alone.
long long remove_if_stale(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    long long removed = -1;
    // The lock tells a copy being written now (held by its writer) from one left behind.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_mtime + stale_after_seconds < std::time(nullptr) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0)
        removed = st.st_size;
    ::close(fd);
    return removed;
}

}  // namespace

// The path is complete before the registration is published.
unfinished_file::unfinished_file(std::string path) : path_(std::move(path)), below_(top.load()) {
    top.store(this);
}

unfinished_file::~unfinished_file() { top.store(below_); }

void remove_unfinished_files() {
    for (const unfinished_file* file = top.load(); file; file = file->below_)
        ::unlink(file->path_.c_str());
}

int create_unfinished_file(const std::string& target, std::string* path) {
    std::string name = path_in_folder(folder_of(target), "." + base_name_of(target) + ".XXXXXX");
    int fd = ::mkstemp(&name[0]);
    if (fd < 0) return -1;
    // Only another process's lock can fail it, and none knows the name yet.
    ::flock(fd, LOCK_EX | LOCK_NB);
    *path = name;
    return fd;
}

stale_files_removed remove_stale_unfinished_files(const std::string& folder) {
    stale_files_removed removed;
    int error;
    for (const std::string& name : entries_of_folder(folder, &error)) {
        if (!has_unfinished_name(name)) continue;
        long long bytes = remove_if_stale(path_in_folder(folder, name));
        if (bytes < 0) continue;
        ++removed.files;
        removed.bytes += bytes;
    }
    return removed;
}
