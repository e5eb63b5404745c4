// The findings as SARIF 2.1.0, the form code-scanning services read to annotate lines.
#pragma once

#include <string>

#include "check/finding.h"

// One run of the tool "zonewright" with a rule per code (its usual level) and a result per
// finding: its level, message and place (the file as a relative URI, and the line).
std::string sarif_report(const finding_list& findings);

// A path as a URI reference: "./" dropped, bytes outside the unreserved set and "/"
// percent-encoded.
std::string path_uri(const std::string& path);
