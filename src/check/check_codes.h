// Every code the checker reports, with its usual severity and what it means: the help text
// and the SARIF rules are made from this one table.
#pragma once

#include <vector>

#include "check/finding.h"

struct check_code {
    const char* code;
    // The usual one; a few findings of a code are milder, as the help says.
    severity level;
    const char* summary;
};

// In the order the help lists them: errors, then warnings, then notes.
const std::vector<check_code>& check_codes();
