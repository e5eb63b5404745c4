#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

bool is_regular_file(const std::string& name) {
    struct stat st;
    return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

template <typename Visit>
void for_each_entry(const std::string& folder, Visit visit) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (dirent* entry = ::readdir(dir)) visit(std::string(entry->d_name));
    ::closedir(dir);
}

}  // namespace

std::string resolve_file_name(const std::string& name) {
    if (::access(name.c_str(), F_OK) == 0) return name;
    // Only the last part is matched ignoring case; the folders are taken as named.
    size_t slash = name.rfind('/');
    std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    std::string found;
    for_each_entry(folder, [&](const std::string& entry) {
        if (found.empty() && strcasecmp(entry.c_str(), base.c_str()) == 0) found = entry;
    });
    if (found.empty()) return name;
    return slash == std::string::npos ? found : folder + found;
}

std::vector<std::string> list_files_with_extension(const std::string& extension) {
    std::vector<std::string> names;
    for_each_entry(".", [&](const std::string& entry) {
        if (entry[0] == '.') return;  // hidden files are not offered
        if (entry.size() < extension.size()) return;
        if (strcasecmp(entry.c_str() + entry.size() - extension.size(), extension.c_str()) != 0)
            return;
        if (is_regular_file(entry)) names.push_back(entry);
    });
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int by_case_ignored = strcasecmp(a.c_str(), b.c_str());
        return by_case_ignored != 0 ? by_case_ignored < 0 : a < b;
    });
    return names;
}

bool file_exists(const std::string& name) {
    return ::access(resolve_file_name(name).c_str(), F_OK) == 0;
}

bool is_newer_than(const std::string& name, const std::string& other) {
    struct stat mine, theirs;
    if (::stat(resolve_file_name(name).c_str(), &mine) != 0) return false;
    if (::stat(resolve_file_name(other).c_str(), &theirs) != 0) return true;
    if (mine.st_mtim.tv_sec != theirs.st_mtim.tv_sec)
        return mine.st_mtim.tv_sec > theirs.st_mtim.tv_sec;
    return mine.st_mtim.tv_nsec > theirs.st_mtim.tv_nsec;
}

bool remove_file(const std::string& name) { return ::unlink(resolve_file_name(name).c_str()) == 0; }

bool write_new_file(const std::string& name, const std::string& bytes) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) break;
        done += static_cast<size_t>(written);
    }
    const bool whole = done == bytes.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !whole) {
        ::unlink(name.c_str());
        return false;
    }
    return true;
}
