/*
 * Writes the findings as one SARIF 2.1.0 JSON document, built by joining strings: first a rule for
 * each known check code, then a result for each finding in list order. Messages, summaries and
 * file names pass through json_string. Codes and level names are put between quotes as they are,
 * so they must hold nothing that JSON needs escaped.
 */
#include "check/sarif_report.h"

#include <cstdio>

#include "check/check_codes.h"
#include "check/check_report.h"

namespace {

std::string level_of(severity level) { return std::string("\"") + severity_name(level) + "\""; }

// The message is for related places; a result's main location leaves it out, because the finding's
// text stands on the result itself.
std::string location(const std::string& file, int line, const std::string& message = "") {
    std::string text =
        "{\"physicalLocation\": {\"artifactLocation\": {\"uri\": " + json_string(path_uri(file)) +
        "}";
    // SARIF lines count from 1; a finding about a whole file has none.
    if (line > 0) text += ", \"region\": {\"startLine\": " + std::to_string(line) + "}";
    text += "}";
    if (!message.empty()) text += ", \"message\": {\"text\": " + json_string(message) + "}";
    return text + "}";
}

// A result's ruleId refers to one of these ids, so a code absent from check_codes would leave its
// findings without a description.
std::string rules() {
    std::string text;
    for (const check_code& code : check_codes()) {
        // The text is empty only before the first rule, so the comma goes between rules and none
        // trails, which JSON would reject.
        text += text.empty() ? "\n" : ",\n";
        text += std::string("        {\"id\": \"") + code.code +
                "\", \"shortDescription\": {\"text\": " + json_string(code.summary) +
                "}, \"defaultConfiguration\": {\"level\": " + level_of(code.level) + "}}";
    }
    return text;
}

std::string result(const finding& item, const std::vector<related_place>& related) {
    std::string text = "{\"ruleId\": \"" + item.code + "\", \"level\": " + level_of(item.level) +
                       ", \"message\": {\"text\": " + json_string(item.message) +
                       "}, \"locations\": [" + location(item.file, item.line) + "]";
    if (!related.empty()) {
        text += ", \"relatedLocations\": [";
        for (size_t i = 0; i < related.size(); ++i)
            text +=
                (i ? ", " : "") + location(related[i].file, related[i].line, related[i].message);
        text += "]";
    }
    return text + "}";
}

}  // namespace

// Encodes byte by byte, keeping "/" as the separator: "./areas/my town.are" becomes
// "areas/my%20town.are". A colon becomes %3A, so a file name cannot be read as starting with a URI
// scheme.
std::string path_uri(const std::string& path) {
    std::string uri;
    size_t start = path.rfind("./", 0) == 0 ? 2 : 0;
    for (size_t i = start; i < path.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            uri += static_cast<char>(c);
        } else {
            // Room for "%", two hex digits and the closing null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri;
}

std::string sarif_report(const finding_list& findings) {
    std::string text =
        "{\"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\", \"version\": "
        "\"2.1.0\",\n \"runs\": [{\n  \"tool\": {\"driver\": {\"name\": \"zonewright\", "
        "\"rules\": [" +
        rules() + "]}},\n  \"results\": [";
    // Changes to a comma after the first result; with no findings the array closes empty and stays
    // valid JSON.
    const char* separator = "\n    ";
    for (size_t i = 0; i < findings.items().size(); ++i) {
        text += separator + result(findings.items()[i], findings.related(i));
        separator = ",\n    ";
    }
    return text + "]\n }]\n}\n";
}
