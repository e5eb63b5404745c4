/*
 * Looks up, lists, compares, creates and removes files. resolve_file_name tries the exact name
 * first and scans the folder ignoring case only when that fails; file_exists, is_newer_than and
 * remove_file go through it. kind_of_path and write_new_file take the path exactly as given.
 * Nothing is cached, so each call sees the folder as it is at that moment.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

std::string folder_or_current(const std::string& folder) { return folder.empty() ? "." : folder; }

bool ends_with_ignoring_case(const std::string& name, const std::string& tail) {
    return name.size() >= tail.size() &&
           strcasecmp(name.c_str() + name.size() - tail.size(), tail.c_str()) == 0;
}

}  // namespace

std::string path_in_folder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    // "/x" gives "/", because an empty result would mean the current folder.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_name_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> entries_of_folder(const std::string& folder, int* error) {
    std::vector<std::string> names;
    *error = 0;
    DIR* dir = ::opendir(folder_or_current(folder).c_str());
    if (!dir) {
        *error = errno;
        return names;
    }
    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart, so
        // it is cleared before each call. It is copied out before closedir can change it.
        errno = 0;
        dirent* entry = ::readdir(dir);
        if (!entry) break;
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    *error = errno;
    ::closedir(dir);
    return names;
}

std::string find_in_folder(const std::string& folder, const std::string& name) {
    std::string exact = path_in_folder(folder, name);
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts as an existing
    // entry.
    if (::lstat(exact.c_str(), &st) == 0) return exact;
    std::string found;
    int error;
    // With "FOO" and "foo" present, "Foo" finds "FOO", as capitals come first in byte order. A
    // folder that cannot be read simply gives no match.
    for (const std::string& entry : entries_of_folder(folder, &error))
        if (strcasecmp(entry.c_str(), name.c_str()) == 0 && (found.empty() || entry < found))
            found = entry;
    return found.empty() ? std::string() : path_in_folder(folder, found);
}

std::string resolve_file_name(const std::string& name) {
    // For "./X.are" with "x.are" on disk, the first 7 - 5 = 2 characters, "./", are kept and
    // "x.are" is added.
    std::string found = find_in_folder(folder_of(name), base_name_of(name));
    if (found.empty()) return name;
    // A name given with its folder keeps it as given ("./x", "a//b").
    return name.substr(0, name.size() - base_name_of(name).size()) + base_name_of(found);
}

folder_listing list_folder(const std::string& folder, const std::string& extension) {
    folder_listing listing;
    for (std::string& entry : entries_of_folder(folder, &listing.error))
        if (entry[0] != '.' && ends_with_ignoring_case(entry, extension))
            listing.names.push_back(std::move(entry));
    std::sort(listing.names.begin(), listing.names.end(),
              [](const std::string& a, const std::string& b) {
                  // Names equal but for case fall back to byte order, so the result does not
                  // depend on the order the folder gives them in.
                  int by_case_ignored = strcasecmp(a.c_str(), b.c_str());
                  return by_case_ignored != 0 ? by_case_ignored < 0 : a < b;
              });
    return listing;
}

std::vector<std::string> list_files_with_extension(const std::string& extension) {
    std::vector<std::string> names = list_folder("", extension).names;
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const std::string& name) {
                                   return kind_of_path(name) != path_kind::regular_file;
                               }),
                names.end());
    return names;
}

path_kind kind_of_path(const std::string& path, int* error) {
    struct stat st;
    // Follows links, so a dangling link is missing here. On success *error is left untouched.
    if (::stat(path.c_str(), &st) != 0) {
        if (error) *error = errno;
        return path_kind::missing;
    }
    if (S_ISREG(st.st_mode)) return path_kind::regular_file;
    return S_ISDIR(st.st_mode) ? path_kind::folder : path_kind::other;
}

bool file_exists(const std::string& name) {
    return ::access(resolve_file_name(name).c_str(), F_OK) == 0;
}

bool is_newer_than(const std::string& name, const std::string& other) {
    struct stat mine, theirs;
    // This test comes first, so the answer is false when both files are missing.
    if (::stat(resolve_file_name(name).c_str(), &mine) != 0) return false;
    if (::stat(resolve_file_name(other).c_str(), &theirs) != 0) return true;
    // Nanoseconds count only within the same second: 11 s + 100 ns is later than 10 s + 900 ns.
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
        // write may take only part of the bytes, so the loop goes on from done; a failure leaves
        // done short and whole false.
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) break;
        done += static_cast<size_t>(written);
    }
    const bool whole = done == bytes.size() && ::fsync(fd) == 0;
    // close stands first in the condition so that it runs even when the bytes are not whole.
    if (::close(fd) != 0 || !whole) {
        ::unlink(name.c_str());
        return false;
    }
    return true;
}
