// A fresh temporary folder made the current folder for one test, removed afterwards.
#pragma once

#include <string>
#include <vector>

class temp_folder {
public:
    temp_folder();
    ~temp_folder();
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    const std::string& path() const { return path_; }
    // Copies the shipped list files (data/*.LST) into the folder.
    void add_shipped_list_files() const;
    // Copies one file of the source tree (a path relative to its root) into the folder.
    void add_source_file(const std::string& relative_path, const std::string& as_name = "") const;
    void write_file(const std::string& name, const std::string& bytes) const;
    std::string read_file(const std::string& name) const;
    bool has_file(const std::string& name) const;

private:
    std::string path_;
    std::string previous_folder_;
};

// Path of a file in the source tree.
std::string source_path(const std::string& relative_path);
// The bytes of a file of the source tree ("" when it cannot be read).
std::string read_source_file(const std::string& relative_path);
// The bytes of a file at any path ("" when it cannot be read).
std::string read_whole_file(const std::string& path);
// Every file of the tests' area fixtures and of both area fuzz corpora, and the shipped
// KEEP.ARE: paths of files that read and of files that do not.
std::vector<std::string> area_files_of_tests_and_corpora();
