// One thing the checker has to say about the world: where, how bad, a short code and the
// builder's words, with the vnums it is about.
#pragma once

#include <string>
#include <vector>

enum class severity { error, warning, note };

// "error", "warning" or "note".
const char* severity_name(severity level);

// Another place a finding points at, such as the first definition of a duplicate vnum.
struct related_place {
    std::string file;
    int line = 0;
    std::string message;
};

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

// Collects findings in the order they are found, each with the other places it points at.
class finding_list {
public:
    void add(finding item, std::vector<related_place> related = {}) {
        items_.push_back(std::move(item));
        related_.push_back(std::move(related));
    }
    const std::vector<finding>& items() const { return items_; }
    // The other places of items()[index].
    const std::vector<related_place>& related(size_t index) const { return related_[index]; }
    // The findings that keep passes, with their places, in their order.
    template <class predicate>
    finding_list kept(predicate keep) const {
        finding_list result;
        for (size_t i = 0; i < items_.size(); ++i)
            if (keep(items_[i])) result.add(items_[i], related_[i]);
        return result;
    }
    // Moves every finding of other, with its places, to the end of this list.
    void take_all(finding_list& other) {
        for (size_t i = 0; i < other.items_.size(); ++i)
            add(std::move(other.items_[i]), std::move(other.related_[i]));
        other.items_.clear();
        other.related_.clear();
    }
    // By file_order, then line; findings at one place keep the order they were found in.
    void sort();
    int count(severity level) const;

private:
    std::vector<finding> items_;
    std::vector<std::vector<related_place>> related_;
};
