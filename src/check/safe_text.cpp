/*
 * Takes text apart one UTF-8 sequence at a time: terminal_text asks utf8_length_at how long the
 * next one is, then copies it whole or writes its bytes as hex escapes.
 */
#include "check/safe_text.h"

#include <cstdio>

size_t utf8_length_at(const std::string& text, size_t position) {
    auto byte = [&text](size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char first = byte(position);
    if (first < 0x80) return 1;
    // 0x80 to 0xbf only continue a sequence, 0xc0 and 0xc1 could only begin overlong forms, and
    // 0xf5 upwards would pass U+10FFFF, so none of them starts one.
    size_t length = first >= 0xc2 && first <= 0xdf   ? 2
                    : first >= 0xe0 && first <= 0xef ? 3
                    : first >= 0xf0 && first <= 0xf4 ? 4
                                                     : 0;
    // A sequence cut off by the end of the text is refused here, before the loop could read past
    // it.
    if (length == 0 || position + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(position + i) & 0xc0) != 0x80) return 0;
    unsigned char second = byte(position + 1);
    // Overlong forms, UTF-16 surrogates and code points beyond U+10FFFF.
    if ((first == 0xe0 && second < 0xa0) || (first == 0xed && second > 0x9f) ||
        (first == 0xf0 && second < 0x90) || (first == 0xf4 && second > 0x8f))
        return 0;
    return length;
}

std::string terminal_text(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    auto escape = [&shown](unsigned char c) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        shown += escaped;
    };
    for (size_t at = 0; at < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        size_t length = utf8_length_at(text, at);
        // U+0080 to U+009F, the C1 controls, are encoded as C2 80 to C2 9F.
        bool c1_control =
            length == 2 && c == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0;
        // Newline and tab are below 0x20 and are escaped too, so the result stays on one line.
        if (length == 0 || c < 0x20 || c == 0x7f || c1_control) {
            // A bad byte is escaped alone and the scan resumes right after it: the bytes e2 41
            // come out as \xe2 followed by A.
            size_t bytes = length == 0 ? 1 : length;
            for (size_t i = 0; i < bytes; ++i) escape(static_cast<unsigned char>(text[at + i]));
            at += bytes;
            continue;
        }
        shown.append(text, at, length);
        at += length;
    }
    return shown;
}
