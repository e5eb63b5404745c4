/*
 * Compares two texts line by line, ignoring carriage returns at line ends. Both are split into
 * views, compared in order, and only when they differ are the unmatched lines counted and the
 * comparison repeated with comments cut. The views point into the caller's strings, so nothing
 * here outlives the call.
 */
#include "model/file_form.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// The lines without their line ends.
std::vector<std::string_view> lines_of(const std::string& text) {
    std::vector<std::string_view> lines;
    std::string_view rest(text);
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // A last line without a newline ends the loop here; a text ending in a newline leaves rest
        // empty instead, so "a\n" and "a" both give one line.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

bool is_commented_block(std::string_view line) {
    for (std::string_view name : {"#RESETS", "#SHOPS", "#SPECIALS", "#RSPECS"})
        if (line.substr(0, name.size()) == name) return true;
    return false;
}

// The lines with the writer's comments cut: in the blocks whose lines it comments, from the
// first "*" on, with the blanks before it.
std::vector<std::string_view> without_comments(std::vector<std::string_view> lines) {
    // Carries the block from its "#" line to the lines below it, until the next line starting with
    // "#".
    bool commented = false;
    for (std::string_view& line : lines) {
        if (!line.empty() && line[0] == '#') {
            commented = is_commented_block(line);
            continue;
        }
        if (!commented) continue;
        line = line.substr(0, line.find('*'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    }
    return lines;
}

}  // namespace

form_difference compare_with_written(const std::string& read, const std::string& written) {
    const std::vector<std::string_view> read_lines = lines_of(read);
    const std::vector<std::string_view> written_lines = lines_of(written);
    form_difference difference;
    difference.differs = read_lines != written_lines;
    if (!difference.differs) return difference;
    // Counts make repeated lines match one for one, wherever they stand: if "S" is read twice and
    // written once, the first takes the count to 0 and the second is a rewritten line. Lines
    // merely reordered give 0, though differs is true.
    std::unordered_map<std::string_view, size_t> written_count;
    for (std::string_view line : written_lines) ++written_count[line];
    for (std::string_view line : read_lines) {
        auto found = written_count.find(line);
        if (found == written_count.end() || found->second == 0)
            ++difference.rewritten_lines;
        else
            --found->second;
    }
    difference.only_comments = without_comments(read_lines) == without_comments(written_lines);
    return difference;
}
