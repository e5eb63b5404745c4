/*
 * Parses comma-separated vnum ranges and tests numbers against them; parse_vnum reads each bound,
 * so a single malformed part makes the whole text fail.
 */
#include "check/vnum_ranges.h"

#include <sstream>

bool parse_vnum(const std::string& text, int* number) {
    // Six characters have room for "-32768" and keep std::stoi below from overflowing.
    if (text.empty() || text.size() > 6) return false;
    size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    *number = std::stoi(text);
    return true;
}

bool parse_vnum_ranges(const std::string& text, std::vector<vnum_range>* ranges) {
    if (text.empty()) return false;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        // The search starts at 1 so that a leading minus stays a sign: "-12--5" splits at index 3
        // into -12 and -5.
        size_t dash = part.find('-', 1);
        vnum_range range;
        if (!parse_vnum(part.substr(0, dash), &range.low)) return false;
        range.high = range.low;
        if (dash != std::string::npos && !parse_vnum(part.substr(dash + 1), &range.high))
            return false;
        if (range.high < range.low) return false;
        ranges->push_back(range);
    }
    return true;
}

bool in_ranges(const std::vector<vnum_range>& ranges, int vnum) {
    for (const vnum_range& range : ranges)
        if (vnum >= range.low && vnum <= range.high) return true;
    return false;
}
