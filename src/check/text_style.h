// What in a description shows differently on each player's client: a tab, trailing blanks,
// a control byte. Looked for while an area is collected, so that the texts need not be kept.
#pragma once

#include <string>

struct text_fault {
    int line = 0;      // 0 when the text has none
    std::string what;  // "a tab", "trailing blanks", "the control byte \x07"
};

// The first such fault of the text that starts at first_line of its file.
text_fault first_text_fault(const char* text, int first_line);
