// The findings written out: as compiler-style lines, or as JSON for tools.
#pragma once

#include <string>

#include "check/finding.h"

// "FILE:LINE: SEVERITY: MESSAGE [CODE]\n" per finding ("FILE: ..." when the line is 0).
std::string text_report(const finding_list& findings);
// A JSON array with one object per finding: file, line, severity, code, message, vnums.
std::string json_report(const finding_list& findings);
// "N errors, N warnings, N notes in N files (S.SS s)".
std::string summary_line(const finding_list& findings, int files, double seconds);
// The text as a JSON string, quotes included. Bytes above 127 are taken as Latin-1, so any
// area text gives valid JSON.
std::string json_string(const std::string& text);
