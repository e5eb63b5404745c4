// The findings written out: as compiler-style lines, or as JSON or SARIF for tools.
#pragma once

#include <string>

#include "check/finding.h"

// "FILE:LINE: SEVERITY: MESSAGE [CODE]\n" per finding ("FILE: ..." when the line is 0), the
// file and the message shown safely for a terminal.
std::string text_report(const finding_list& findings);
// A JSON object: "version" 1, "findings" (an object per finding: file, line, severity,
// code, message, vnums and related places) and "summary" (the counts and the files).
std::string json_report(const finding_list& findings, int files);
// "N errors, N warnings, N notes in N files (S.SS s)".
std::string summary_line(const finding_list& findings, int files, double seconds);
// The text as a JSON string, quotes included: valid UTF-8 is kept as it is, any other
// byte is taken as a Latin-1 character, so any area text gives valid JSON.
std::string json_string(const std::string& text);
