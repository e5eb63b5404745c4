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
    std::stable_sort(items_.begin(), items_.end(), [](const finding& a, const finding& b) {
        if (a.file_order != b.file_order) return a.file_order < b.file_order;
        if (a.file != b.file) return a.file < b.file;
        return a.line < b.line;
    });
}

int finding_list::count(severity level) const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [level](const finding& f) { return f.level == level; }));
}
