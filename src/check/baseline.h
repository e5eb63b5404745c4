// Findings a world keeps on purpose: a baseline file lists them, and a check with it leaves
// them out. A finding is matched by its file, code and vnums, never by its line, so an
// unrelated edit above it does not bring it back.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "check/finding.h"
#include "check/vnum_ranges.h"

struct baseline {
    // How many findings of each file, code and vnums it lets pass.
    std::map<std::tuple<std::string, std::string, std::vector<int>>, int> kept;
    std::vector<vnum_range> builtin_vnums;
};

// Reads a baseline file: "builtin-vnums RANGES" lines and one "CODE<TAB>VNUMS<TAB>FILE"
// line per finding (VNUMS comma-separated, "-" for none); "#" starts a comment line.
// False, with the reason, when it cannot be read or a line is malformed.
bool read_baseline(const std::string& path, baseline* into, std::string* error);

// The baseline text for the findings (and the built-in vnums, when there are any).
std::string baseline_text(const finding_list& findings, const std::vector<vnum_range>& builtin);

// The findings the baseline does not let pass.
finding_list without_baseline(const finding_list& findings, const baseline& kept);
