#include "check/check_report.h"

#include <cstdio>

namespace {

std::string counted(int count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

}  // namespace

std::string text_report(const finding_list& findings) {
    std::string text;
    for (const finding& item : findings.items()) {
        text += item.file;
        if (item.line > 0) text += ":" + std::to_string(item.line);
        text += std::string(": ") + severity_name(item.level) + ": " + item.message + " [" +
                item.code + "]\n";
    }
    return text;
}

std::string json_string(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string json_report(const finding_list& findings) {
    std::string text = "[";
    const char* separator = "\n";
    for (const finding& item : findings.items()) {
        text += separator;
        separator = ",\n";
        text += "  {\"file\": " + json_string(item.file) +
                ", \"line\": " + std::to_string(item.line) + ", \"severity\": \"" +
                severity_name(item.level) + "\", \"code\": \"" + item.code +
                "\", \"message\": " + json_string(item.message) + ", \"vnums\": [";
        for (size_t i = 0; i < item.vnums.size(); ++i)
            text += (i ? ", " : "") + std::to_string(item.vnums[i]);
        text += "]}";
    }
    return text + (findings.items().empty() ? "]\n" : "\n]\n");
}

std::string summary_line(const finding_list& findings, int files, double seconds) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f s", seconds);
    return counted(findings.count(severity::error), "error") + ", " +
           counted(findings.count(severity::warning), "warning") + ", " +
           counted(findings.count(severity::note), "note") + " in " + counted(files, "file") +
           " (" + time + ")\n";
}
