// Area-file text in the line ends of a DOS text-mode writer.
#pragma once

#include <string>

// Every line feed as CR LF.
inline std::string with_crlf(const std::string& text) {
    std::string converted;
    for (char c : text) {
        if (c == '\n') converted += '\r';
        converted += c;
    }
    return converted;
}
