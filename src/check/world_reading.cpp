#include "check/world_reading.h"

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "check/area_loading.h"
#include "check/list_names.h"
#include "platform/data_folder.h"
#include "platform/file_reading.h"
#include "platform/files.h"

namespace {

const char* const boot_list_name = "area.lst";

void report_unreadable(const std::string& path, const std::string& reason, world_reading& result,
                       finding_list& findings, int order) {
    findings.add(
        {path, 0, severity::error, "unreadable", "cannot read this: " + reason, {}, order});
    result.unreadable = true;
}

bool is_boot_list(const std::string& path) {
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    return strcasecmp(name.c_str(), boot_list_name) == 0;
}

// The file's bytes as the editor would read them; false, with the reason, for anything but a
// regular file of at most the size any area file has.
bool read_bytes(const std::string& path, std::string* bytes, std::string* reason) {
    file_contents contents = read_regular_file(path);
    if (contents.result != file_contents::read) {
        *reason = reason_not_read(contents);
        return false;
    }
    bytes->swap(contents.bytes);
    return true;
}

std::string reason_of(int error) { return std::strerror(error); }

// Collects the area files in checking order, each once.
class file_collector {
public:
    file_collector(world_reading& result, finding_list& findings)
        : result_(result), findings_(findings) {}

    void add_path(const std::string& path) {
        int error = 0;
        switch (kind_of_path(path, &error)) {
            case path_kind::missing:
                report_unreadable(path,
                                  error == ENOENT ? "no such file or folder" : reason_of(error),
                                  result_, findings_, -1);
                break;
            case path_kind::folder:
                whole = true;
                add_folder(path);
                break;
            case path_kind::regular_file:
            case path_kind::other:
                // Anything but a regular file is refused when it is read.
                if (is_boot_list(path)) {
                    whole = true;
                    add_boot_list(path);
                } else
                    add_file(path);
                break;
        }
    }

    // As the findings name them.
    std::vector<std::string> files;
    // Whether each of the files was named by a boot list, and so is read by the server in
    // this order.
    std::vector<bool> in_boot_list;
    // True when a folder or a boot list was given.
    bool whole = false;

private:
    // A folder it may not read is an unreadable path, not an empty world.
    void add_folder(const std::string& path) {
        folder_listing listing = list_folder(path, ".are");
        if (listing.error) {
            report_unreadable(path, reason_of(listing.error), result_, findings_, -1);
            return;
        }
        size_t before = files.size();
        for (const std::string& name : listing.names) {
            std::string file = path_in_folder(path, name);
            // A folder named like an area file is not one.
            if (kind_of_path(file) != path_kind::folder) add_file(file);
        }
        if (files.size() == before) result_.empty_folders.push_back(path);
    }

    void add_file(const std::string& path, bool from_boot_list = false) {
        std::error_code error;
        std::string key = std::filesystem::weakly_canonical(path, error).string();
        if (error) key = path;
        if (!seen_.insert(key).second) return;
        files.push_back(path);
        in_boot_list.push_back(from_boot_list);
    }

    void boot_list_error(const std::string& path, int line, const char* code, std::string message) {
        findings_.add({path, line, severity::error, code, std::move(message), {}, -1});
    }

    // One file name per line, up to the line "$"; the names are looked up beside the list.
    void add_boot_list(const std::string& path) {
        std::string bytes, reason;
        if (!read_bytes(path, &bytes, &reason)) {
            report_unreadable(path, reason, result_, findings_, -1);
            return;
        }
        std::istringstream lines(bytes);
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos) continue;
            std::string name = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
            if (name == "$") return;
            std::string exact = path_in_folder(folder_of(path), name);
            std::string file = kind_of_path(exact) == path_kind::regular_file
                                   ? exact
                                   : find_in_folder(folder_of(path), name);
            if (file.empty() || kind_of_path(file) == path_kind::folder) {
                boot_list_error(
                    path, number, "boot-list-missing",
                    "the boot list names \"" + name + "\", which is not a file beside it");
                continue;
            }
            if (file != exact)
                boot_list_error(path, number, "boot-list-case",
                                "the boot list names \"" + name + "\", but the file is \"" +
                                    file.substr(file.size() - name.size()) +
                                    "\": the server opens the name as it is written");
            add_file(file, true);
        }
        boot_list_error(path, number, "boot-list-unended",
                        "the boot list has no \"$\" line to end it: the server reads on past "
                        "its last name");
    }

    world_reading& result_;
    finding_list& findings_;
    std::set<std::string> seen_;
};

// The list files for each area folder, read once; null for a folder without any. Each list
// file is looked up as the editor does: the area's own folder, then the folder given with
// --lists, then the data folder.
class list_folders {
public:
    list_folders(const std::string& given, world_reading& result, finding_list& findings)
        : given_(given), data_folder_(data_folder()), result_(result), findings_(findings) {}

    std::shared_ptr<const list_names> for_area(const std::string& area_file) {
        std::string folder = folder_of(area_file);
        auto found = read_.find(folder);
        if (found != read_.end()) return found->second;
        return read_[folder] = read_folder(folder);
    }

private:
    std::shared_ptr<const list_names> read_folder(const std::string& folder) {
        list_sources sources{{folder}, data_folder_};
        if (!given_.empty()) sources.folders.push_back(given_);
        std::string shown = folder.empty() ? "." : folder;
        auto lists = std::make_shared<list_names>(read_list_names(sources, findings_));
        if (lists->unreadable) result_.unreadable = true;
        if (lists->none_found) {
            findings_.add({shown,
                           0,
                           severity::note,
                           "lists-missing",
                           "no list files here: the checks of flag bits, item types, sectors, "
                           "wear locations, special functions, spells, room specials and "
                           "triggers are skipped",
                           {},
                           -1});
            return nullptr;
        }
        if (!lists->missing.empty()) {
            bool one = lists->missing.size() == 1;
            std::string message = one ? "the list file " + joined(lists->missing) +
                                            " is missing here: the checks "
                                            "that need it are skipped"
                                      : "the list files " + joined(lists->missing) +
                                            " are missing here: the "
                                            "checks that need them are "
                                            "skipped";
            findings_.add({shown, 0, severity::note, "lists-missing", message, {}, -1});
        }
        if (!lists->shipped.empty())
            findings_.add({shown,
                           0,
                           severity::note,
                           "lists-from-data-folder",
                           joined(lists->shipped) + " taken from the data folder " + data_folder_ +
                               ", which may not be the server's: what rests on them is "
                               "reported as a warning, not an error",
                           {},
                           -1});
        return lists;
    }

    static std::string joined(const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
        return text;
    }

    std::string given_;
    std::string data_folder_;
    world_reading& result_;
    finding_list& findings_;
    std::map<std::string, std::shared_ptr<const list_names>> read_;
};

// What reading one area file gave, kept until the files are taken in order.
struct file_reading {
    bool readable = false;
    std::string reason;  // why not
    area_model area;
    finding_list findings;
};

file_reading read_file(const std::string& file, int order) {
    file_reading reading;
    std::string bytes;
    reading.readable = read_bytes(file, &bytes, &reading.reason);
    if (reading.readable) reading.area = read_area_model(file, order, bytes, reading.findings);
    return reading;
}

// Reads every file on a pool of threads, each taking the next file not yet taken.
std::vector<file_reading> read_files(const std::vector<std::string>& files, int jobs) {
    std::vector<file_reading> readings(files.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < files.size();)
            readings[i] = read_file(files[i], static_cast<int>(i));
    };
    const size_t threads = std::min(files.size(), static_cast<size_t>(std::max(jobs, 1)));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& thread : pool) thread.join();
    return readings;
}

}  // namespace

world_reading read_world(const std::vector<std::string>& paths, const std::string& lists_folder,
                         int jobs, finding_list& findings) {
    world_reading result;
    file_collector collector(result, findings);
    for (const std::string& path : paths) collector.add_path(path);
    result.world.whole = collector.whole;
    std::vector<file_reading> readings = read_files(collector.files, jobs);
    // In the order of the files, as reading them one after another would give.
    list_folders lists(lists_folder, result, findings);
    for (size_t order = 0; order < readings.size(); ++order) {
        const std::string& file = collector.files[order];
        file_reading& reading = readings[order];
        ++result.files;
        if (!reading.readable) {
            report_unreadable(file, reading.reason, result, findings, static_cast<int>(order));
            // Kept, without records: what it would define is not known.
            reading.area.file = file;
            reading.area.order = static_cast<int>(order);
        } else {
            findings.take_all(reading.findings);
            if (reading.area.read_whole || reading.area.numbered)
                reading.area.lists = lists.for_area(file);
        }
        reading.area.in_boot_list = collector.in_boot_list[order];
        result.world.areas.push_back(std::move(reading.area));
    }
    return result;
}
