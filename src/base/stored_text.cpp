#include "base/stored_text.h"

namespace {

bool is_trailing_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string as_read_back(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && is_stored_white_space(static_cast<unsigned char>(text[start])))
        ++start;
    size_t end = text.size();
    while (end > start && is_trailing_blank(text[end - 1])) --end;
    return std::string(text.substr(start, end - start));
}

std::string as_one_word(std::string_view text) {
    std::string word;
    for (char c : text)
        if (!is_stored_white_space(static_cast<unsigned char>(c))) word += c;
    return word;
}
