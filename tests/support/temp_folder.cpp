/*
 * Gives a test a folder of its own as the current folder, and access to files of the source tree.
 * Construction creates the folder, remembers the old current folder and moves in; destruction
 * moves back and then deletes the new one with its contents. Paths into the source tree are built
 * on ZW_SOURCE_DIR, and files are read and written in binary so that line ends stay as they are.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

#ifndef ZW_SOURCE_DIR
#error "ZW_SOURCE_DIR must name the source tree"
#endif

std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Within a folder the order is whatever the directory iterator yields, so callers can't count on a
// sorted list.
std::vector<std::string> area_files_of_tests_and_corpora() {
    std::vector<std::string> paths;
    for (const char* folder : {"tests/model/fixtures", "fuzz/round_trip_corpus", "fuzz/corpus",
                               "tests/check/fixtures", "tests/shell/fixtures"})
        for (const auto& entry : fs::recursive_directory_iterator(source_path(folder)))
            if (entry.is_regular_file()) paths.push_back(entry.path().string());
    paths.push_back(source_path("data/KEEP.ARE"));
    return paths;
}

std::string source_path(const std::string& relative_path) {
    return std::string(ZW_SOURCE_DIR) + "/" + relative_path;
}

std::string read_source_file(const std::string& relative_path) {
    return read_whole_file(source_path(relative_path));
}

temp_folder::temp_folder() {
    std::string pattern = (fs::temp_directory_path() / "zonewright-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    previous_folder_ = fs::current_path().string();
    fs::current_path(path_);
}

temp_folder::~temp_folder() {
    // Given an error_code, these calls report file errors without throwing; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    fs::current_path(previous_folder_, ignored);
    fs::remove_all(path_, ignored);
}

void temp_folder::add_shipped_list_files() const {
    for (const auto& entry : fs::directory_iterator(source_path("data"))) {
        std::string ext = entry.path().extension().string();
        // The comparison is case sensitive, hence both spellings. copy_file throws here if the
        // folder already has a file of that name.
        if (ext == ".LST" || ext == ".lst")
            fs::copy_file(entry.path(), fs::path(path_) / entry.path().filename());
    }
}

void temp_folder::add_source_file(const std::string& relative_path,
                                  const std::string& as_name) const {
    fs::path from = source_path(relative_path);
    fs::copy_file(from, fs::path(path_) / (as_name.empty() ? from.filename().string() : as_name),
                  fs::copy_options::overwrite_existing);
}

void temp_folder::write_file(const std::string& name, const std::string& bytes) const {
    std::ofstream out(fs::path(path_) / name, std::ios::binary);
    out << bytes;
}

std::string temp_folder::read_file(const std::string& name) const {
    return read_whole_file((fs::path(path_) / name).string());
}

bool temp_folder::has_file(const std::string& name) const {
    return fs::exists(fs::path(path_) / name);
}
