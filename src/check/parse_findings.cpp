#include "check/parse_findings.h"

#include <string_view>

#include "format/read_primitives.h"

namespace {

// Block names and reset letters that later area formats of the family brought in: the
// file is then not broken, only newer than this program.
const char* const newer_format_words[] = {"#AREADATA", "#VERSION", "T", "H", "B"};

bool is_newer_format_word(const std::string& word) {
    for (const char* newer : newer_format_words)
        if (word == newer) return true;
    return false;
}

// The lines of the text up to last_line, from 1 (lines[0] is empty), without their line
// ends.
std::vector<std::string_view> lines_of(const std::string& bytes, int last_line) {
    std::vector<std::string_view> lines{std::string_view()};
    for (size_t start = 0; start <= bytes.size() && static_cast<int>(lines.size()) <= last_line;) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(std::string_view(bytes).substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A line that a text would not hold: only numbers (with "-" and "|"), or one that starts
// with "#" like a vnum or a block name.
bool is_field_line(std::string_view line) {
    if (!line.empty() && line[0] == '#') return true;
    bool digit = false;
    for (char c : line) {
        if (is_digit(c))
            digit = true;
        else if (c != ' ' && c != '\t' && c != '\r' && c != '-' && c != '|')
            return false;
    }
    return digit;
}

// The string whose "~" is missing: the oldest of the strings read last that ended before
// the reader stopped and swallowed, after its first line, a line of record fields.
const string_span* run_on_string(const std::vector<string_span>& recent, int64_t stop_line,
                                 const std::string& bytes) {
    std::vector<std::string_view> lines = lines_of(bytes, static_cast<int>(stop_line));
    for (const string_span& span : recent) {
        if (span.last_line > stop_line) continue;
        for (int line = span.first_line + 1;
             line <= span.last_line && line < static_cast<int>(lines.size()); ++line)
            if (is_field_line(lines[line])) return &span;
    }
    return nullptr;
}

}  // namespace

finding parse_error_finding(const parse_failure& failure,
                            const std::vector<string_span>& recent_strings,
                            const std::string& bytes, const std::string& file, int order,
                            std::vector<related_place>* related) {
    int stop_line = static_cast<int>(failure.line);
    if (const string_span* span = run_on_string(recent_strings, failure.line, bytes)) {
        related->push_back({file, stop_line, "where the reader stops"});
        return {file,
                span->first_line,
                severity::error,
                "parse-error",
                "the string that begins at line " + std::to_string(span->first_line) +
                    " runs on for " + std::to_string(span->last_line - span->first_line + 1) +
                    " lines: is its '~' missing? (the editor stops reading at line " +
                    std::to_string(stop_line) + ": " + failure.message + ")",
                {},
                order};
    }
    std::string message = failure.message;
    if (!failure.word.empty()) {
        message += " \"" + failure.word + "\"";
        if (is_newer_format_word(failure.word))
            message += ": a newer area format that this program does not read";
    }
    return {file,
            stop_line,
            severity::error,
            "parse-error",
            message + " (the editor stops reading here)",
            {},
            order};
}
