/*
 * Names severities, and sorts and counts the findings of a list. Findings and their related places
 * sit in two vectors matched by index, so any reordering must treat both alike.
 */
#include "check/finding.h"

#include <algorithm>

const char* severity_name(severity level) {
    switch (level) {
        case severity::error:
            return "error";
        case severity::warning:
            return "warning";
        case severity::note:
            break;
    }
    return "note";
}

void finding_list::sort() {
    std::vector<size_t> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indexes instead of findings, so one order serves both vectors. Being stable, it leaves
    // findings on the same line in the order they were added.
    std::stable_sort(order.begin(), order.end(), [this](size_t left, size_t right) {
        const finding& a = items_[left];
        const finding& b = items_[right];
        if (a.file_order != b.file_order) return a.file_order < b.file_order;
        if (a.file != b.file) return a.file < b.file;
        return a.line < b.line;
    });
    std::vector<finding> items;
    std::vector<std::vector<related_place>> related;
    for (size_t i : order) {
        items.push_back(std::move(items_[i]));
        related.push_back(std::move(related_[i]));
    }
    items_ = std::move(items);
    related_ = std::move(related);
}

int finding_list::count(severity level) const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [level](const finding& f) { return f.level == level; }));
}
