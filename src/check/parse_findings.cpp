#include "check/parse_findings.h"

namespace {

// Block names and reset letters that later area formats of the family brought in: the
// file is then not broken, only newer than this program.
const char* const newer_format_words[] = {"#AREADATA", "#VERSION", "T", "H", "B"};

bool is_newer_format_word(const std::string& word) {
    for (const char* newer : newer_format_words)
        if (word == newer) return true;
    return false;
}

// The string whose "~" is missing: the oldest of the strings read last that swallowed a
// line of record fields and ended before the reader stopped.
const string_span* run_on_string(const std::vector<string_span>& recent, int64_t stop_line) {
    for (const string_span& span : recent)
        if (span.holds_fields && span.last_line <= stop_line) return &span;
    return nullptr;
}

}  // namespace

finding parse_error_finding(const parse_failure& failure,
                            const std::vector<string_span>& recent_strings, const std::string& file,
                            int order, std::vector<related_place>* related) {
    int stop_line = static_cast<int>(failure.line);
    if (const string_span* span = run_on_string(recent_strings, failure.line)) {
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
