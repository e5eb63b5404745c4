// One thing the checker has to say about the world: where, how bad, a short code and the
// builder's words, with the vnums it is about.
#pragma once

#include <string>
#include <vector>

enum class severity { error, warning, note };

// "error", "warning" or "note".
const char* severity_name(severity level);

struct finding {
    // The file shown; a folder for the notes about list files.
    std::string file;
    // 1-based; 0 when the finding is about the whole file or folder.
    int line = 0;
    severity level = severity::note;
    std::string code;
    std::string message;
    std::vector<int> vnums;
    // Where the file stands among those checked (list files and folders before every
    // area, as -1): the output follows this order, then the lines.
    int file_order = -1;
};

// Collects findings in the order they are found.
class finding_list {
public:
    void add(finding item) { items_.push_back(std::move(item)); }
    const std::vector<finding>& items() const { return items_; }
    // Hands over every finding and leaves the list empty.
    std::vector<finding> take() { return std::move(items_); }
    // By file_order, then line; findings at one place keep the order they were found in.
    void sort();
    int count(severity level) const;

private:
    std::vector<finding> items_;
};
