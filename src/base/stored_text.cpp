/*
 * Builds cleaned copies of texts, leaving the text passed in as it was.
 */
#include "base/stored_text.h"

namespace {

// Vertical tab and form feed are missing here: skipped at a text's start, they stay at its end.
bool is_trailing_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string as_read_back(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && is_stored_white_space(static_cast<unsigned char>(text[start])))
        ++start;
    size_t end = text.size();
    while (end > start && is_trailing_blank(text[end - 1])) --end;
    // Carriage returns before a line feed are read as no character at all.
    std::string kept;
    for (size_t i = start; i < end; ++i) {
        size_t after = i;
        while (after < end && text[after] == '\r') ++after;
        // "a\r\r\nb" becomes "a\nb"; returns with no line feed after their run are kept.
        if (after > i && after < end && text[after] == '\n') i = after;
        kept += text[i];
    }
    return kept;
}

std::string as_one_word(std::string_view text) {
    std::string word;
    for (char c : text)
        if (!is_stored_white_space(static_cast<unsigned char>(c))) word += c;
    return word;
}
