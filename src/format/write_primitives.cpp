#include "format/write_primitives.h"

#include <algorithm>

#include "base/owned_string.h"

void write_text(FILE* out, const char* text) {
    std::string_view bytes = owned_bytes(text);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), out);
}

void write_line_string(FILE* out, const char* text) {
    write_text(out, text);
    std::fputs("~\n", out);
}

void write_text_string(FILE* out, const char* text) {
    write_text(out, text);
    std::fputs("\n~\n", out);
}

void write_line_string(area_output& out, const char* text) { out.owned(text).text("~\n"); }

void write_text_string(area_output& out, const char* text) { out.owned(text).text("\n~\n"); }

std::string comment_text(const char* text) {
    std::string line = text ? text : "";
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}
