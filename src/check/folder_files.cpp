/*
 * Looks up folder entries with letter case ignored, and joins and splits paths as plain text. File
 * system errors go to an error_code, so a folder that cannot be opened gives no entries rather
 * than an exception.
 */
#include "check/folder_files.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// An iterator over an empty path would fail, so the current folder is spelled ".".
fs::path folder_path(const std::string& folder) { return folder.empty() ? "." : folder; }

bool ends_with_ignoring_case(const std::string& name, const std::string& tail) {
    // The size test comes first: a name shorter than the tail would put the pointer before its
    // start.
    return name.size() >= tail.size() &&
           strcasecmp(name.c_str() + name.size() - tail.size(), tail.c_str()) == 0;
}

}  // namespace

std::string find_in_folder(const std::string& folder, const std::string& name) {
    std::error_code error;
    if (fs::exists(folder_path(folder) / name, error)) return path_in_folder(folder, name);
    std::string found;
    for (fs::directory_iterator it(folder_path(folder), error), end; !error && it != end;
         it.increment(error)) {
        std::string entry = it->path().filename().string();
        // Folders are listed in no fixed order. Keeping the smallest match by bytes gives the same
        // answer on each run: of "Klang.lst" and "KLANG.lst", the second wins.
        if (strcasecmp(entry.c_str(), name.c_str()) == 0 && (found.empty() || entry < found))
            found = entry;
    }
    return found.empty() ? std::string() : path_in_folder(folder, found);
}

std::string path_in_folder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    // "areas/town.are" gives "areas"; "/town.are" gives "/", since an empty text would mean the
    // current folder.
    return slash == 0 ? "/" : path.substr(0, slash);
}

path_kind kind_of_path(const std::string& path) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    // A path that cannot be examined counts as missing too. Links are followed, so a link to a
    // folder is a folder.
    if (error || !fs::exists(status)) return path_kind::missing;
    return fs::is_directory(status) ? path_kind::folder : path_kind::file;
}

std::vector<std::string> entries_with_extension(const std::string& folder,
                                                const std::string& extension) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder_path(folder), error), end; !error && it != end;
         it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (ends_with_ignoring_case(entry, extension)) names.push_back(entry);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int ignoring_case = strcasecmp(a.c_str(), b.c_str());
        // Names that differ only in case fall back to byte order, so the result does not depend on
        // how the folder lists them.
        return ignoring_case != 0 ? ignoring_case < 0 : a < b;
    });
    return names;
}
