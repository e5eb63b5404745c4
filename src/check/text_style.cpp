/*
 * Walks the text once, byte by byte, counting lines from first_line, and stops at the first fault;
 * a null text has none.
 */
#include "check/text_style.h"

#include "check/safe_text.h"

text_fault first_text_fault(const char* text, int first_line) {
    if (!text) return {};
    int line = first_line;
    const char* line_start = text;
    for (const char* at = text;; ++at) {
        const char c = *at;
        if (c == '\n' || c == '\0') {
            // An empty line has no byte before its end to test. A carriage return counts only
            // here, at a line's end.
            if (at > line_start && (at[-1] == ' ' || at[-1] == '\r'))
                return {line, "trailing blanks"};
            if (c == '\0') return {};
            ++line;
            line_start = at + 1;
        } else if (c == '\t') {
            return {line, "a tab"};
        } else if ((static_cast<unsigned char>(c) < 0x20 && c != '\r') || c == 0x7f) {
            return {line, "the control byte " + terminal_text(std::string(1, c))};
        }
    }
}
