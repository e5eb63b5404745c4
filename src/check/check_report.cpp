/*
 * Turns a finished finding list into output: one line per finding for a terminal, a JSON document
 * for tools, and a closing line with the counts and the time. The functions only read the list and
 * follow its order, so any sorting has to come first. File names and messages pass through
 * terminal_text or json_string on the way out. Codes and severity names are inserted as they are,
 * so they must hold nothing that JSON would need escaped.
 */
#include "check/check_report.h"

#include <cstdio>

#include "check/safe_text.h"

namespace {

// Only a count of exactly 1 leaves off the "s": "1 error", but "0 errors" and "2 errors".
std::string counted(int count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

}  // namespace

std::string text_report(const finding_list& findings) {
    std::string text;
    for (const finding& item : findings.items()) {
        text += terminal_text(item.file);
        if (item.line > 0) text += ":" + std::to_string(item.line);
        text += std::string(": ") + severity_name(item.level) + ": " + terminal_text(item.message) +
                " [" + item.code + "]\n";
    }
    return text;
}

std::string json_string(const std::string& text) {
    std::string out = "\"";
    // The loop header does not advance: a valid sequence moves on by its whole length, an escaped
    // byte by one.
    for (size_t at = 0; at < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        size_t length = utf8_length_at(text, at);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7f || length == 0) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            // Copies the whole character at once. The continue skips the single step below, which
            // would otherwise drop the byte after it.
            out.append(text, at, length);
            at += length;
            continue;
        }
        ++at;
    }
    return out + "\"";
}

std::string json_report(const finding_list& findings, int files) {
    std::string text = "{\"version\": 1,\n \"findings\": [";
    // The first finding gets a bare newline and later ones a comma first, so no comma trails the
    // last one, which JSON forbids.
    const char* separator = "\n";
    for (size_t index = 0; index < findings.items().size(); ++index) {
        const finding& item = findings.items()[index];
        const std::vector<related_place>& related = findings.related(index);
        text += separator;
        separator = ",\n";
        text += "  {\"file\": " + json_string(item.file) +
                ", \"line\": " + std::to_string(item.line) + ", \"severity\": \"" +
                severity_name(item.level) + "\", \"code\": \"" + item.code +
                "\", \"message\": " + json_string(item.message) + ", \"vnums\": [";
        for (size_t i = 0; i < item.vnums.size(); ++i)
            text += (i ? ", " : "") + std::to_string(item.vnums[i]);
        text += "], \"related\": [";
        for (size_t i = 0; i < related.size(); ++i) {
            const related_place& place = related[i];
            text += std::string(i ? ", " : "") + "{\"file\": " + json_string(place.file) +
                    ", \"line\": " + std::to_string(place.line) +
                    ", \"message\": " + json_string(place.message) + "}";
        }
        text += "]}";
    }
    // With no findings the bracket closes at once, as "[],"; otherwise it goes on a line of its
    // own.
    text += findings.items().empty() ? "],\n" : "\n ],\n";
    text += " \"summary\": {\"errors\": " + std::to_string(findings.count(severity::error)) +
            ", \"warnings\": " + std::to_string(findings.count(severity::warning)) +
            ", \"notes\": " + std::to_string(findings.count(severity::note)) +
            ", \"files\": " + std::to_string(files) + "}}\n";
    return text;
}

std::string summary_line(const finding_list& findings, int files, double seconds) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f s", seconds);
    return counted(findings.count(severity::error), "error") + ", " +
           counted(findings.count(severity::warning), "warning") + ", " +
           counted(findings.count(severity::note), "note") + " in " + counted(files, "file") +
           " (" + time + ")\n";
}
