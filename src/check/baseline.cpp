/*
 * Reads, writes and applies a baseline, the text list of findings a check leaves out. Reading
 * turns each finding line into a count per file, code and vnums, and applying it uses up one count
 * for each finding removed. The writer and the reader must agree on the line format: code, vnums
 * and file, in that order, with tabs between.
 */
#include "check/baseline.h"

#include <fstream>
#include <sstream>

namespace {

using finding_key = std::tuple<std::string, std::string, std::vector<int>>;

finding_key key_of(const finding& item) { return {item.file, item.code, item.vnums}; }

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

bool parse_vnums(const std::string& text, std::vector<int>* vnums) {
    // A finding without vnums is written as "-", so an empty field is malformed rather than a
    // short way to say none.
    if (text == "-") return true;
    for (const std::string& part : split(text, ',')) {
        int vnum;
        if (!parse_vnum(part, &vnum)) return false;
        vnums->push_back(vnum);
    }
    return !vnums->empty();
}

const char builtin_word[] = "builtin-vnums ";

}  // namespace

bool read_baseline(const std::string& path, baseline* into, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read the baseline \"" + path + "\"";
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        bool good;
        if (line.rfind(builtin_word, 0) == 0) {
            // sizeof counts the closing null, so one less is the length of the word with its
            // space: of "builtin-vnums 1-99" the part parsed is "1-99".
            good = parse_vnum_ranges(line.substr(sizeof builtin_word - 1), &into->builtin_vnums);
        } else {
            std::vector<std::string> fields = split(line, '\t');
            std::vector<int> vnums;
            good = fields.size() == 3 && !fields[0].empty() && parse_vnums(fields[1], &vnums);
            // The file comes last in the line but first in the key, the order key_of uses. Equal
            // lines add up: two of them let two such findings pass.
            if (good) ++into->kept[{fields[2], fields[0], vnums}];
        }
        if (!good) {
            *error = "the baseline \"" + path + "\" is malformed at line " + std::to_string(number);
            return false;
        }
    }
    return true;
}

std::string baseline_text(const finding_list& findings, const std::vector<vnum_range>& builtin) {
    std::string text =
        "# Findings this world keeps on purpose: zonewright check --baseline leaves them out.\n"
        "# Each line: code, vnums, file (tab-separated); matched regardless of line.\n";
    if (!builtin.empty()) {
        text += builtin_word;
        for (size_t i = 0; i < builtin.size(); ++i) {
            text += (i ? "," : "") + std::to_string(builtin[i].low);
            if (builtin[i].high != builtin[i].low) text += "-" + std::to_string(builtin[i].high);
        }
        text += "\n";
    }
    for (const finding& item : findings.items()) {
        std::string vnums;
        for (int vnum : item.vnums) vnums += (vnums.empty() ? "" : ",") + std::to_string(vnum);
        text += item.code + "\t" + (vnums.empty() ? "-" : vnums) + "\t" + item.file + "\n";
    }
    return text;
}

finding_list without_baseline(const finding_list& findings, const baseline& kept) {
    // Counted down in a copy, so the caller's baseline stays as read. With a count of 2 and three
    // equal findings, two are dropped and one is still reported.
    std::map<finding_key, int> left = kept.kept;
    return findings.kept([&left](const finding& item) {
        auto found = left.find(key_of(item));
        if (found == left.end() || found->second == 0) return true;
        --found->second;
        return false;
    });
}
