// The server reads the areas of its boot list one after another and resolves a reset's,
// shop's or special's record while it reads: a record that only a later file defines is
// not there yet, and the boot stops.
#pragma once

#include <string>
#include <vector>

#include "check/finding.h"
#include "check/world_model.h"

// True when both areas come from the boot list and the server reads the defining one after
// the referring one.
bool defined_later(const area_model& referring, const area_model& defining);

// Reports, at the reference, that what (for example "M reset names mobile 3005") names a
// record defined only in the later file.
void report_defined_later(finding_list& findings, const area_model& referring, int line,
                          const std::string& what, const area_model& defining, int defining_line,
                          std::vector<int> vnums);
