#include "io/write_primitives.h"

#include <algorithm>

#include "ui/owned_string.h"

void write_text(FILE* out, const char* text) {
    std::string_view bytes = owned_bytes(text);
    // Reading drops a carriage return before a line feed, so one held there is written
    // twice to come back once.
    for (size_t at = bytes.find("\r\n"); at != std::string_view::npos; at = bytes.find("\r\n")) {
        std::fwrite(bytes.data(), 1, at + 1, out);
        std::fputc('\r', out);
        bytes.remove_prefix(at + 1);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), out);
}

void write_line_string(FILE* out, const char* text) {
    write_text(out, text);
    std::fputs("~\n", out);
}

void write_text_string(FILE* out, const char* text) {
    write_text(out, text);
    std::fputs("\n~\n", out);
}

std::string comment_text(const char* text) {
    std::string line = text ? text : "";
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}
