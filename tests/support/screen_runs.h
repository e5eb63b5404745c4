// A form's layout checked as runs of uniformly coloured text at their places.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/screen_text.h"

// One run of uniformly coloured text on the screen.
struct screen_run {
    const char* text;
    int column;
    int row;
    int colour;
    // The run goes on in blanks of its colour up to this column (0: the text alone).
    int end_column = 0;
};

inline void expect_on_screen(const screen_run& run) {
    std::string text = run.text;
    const int last = run.end_column ? run.end_column : run.column + int(text.size()) - 1;
    text.resize(last - run.column + 1, ' ');
    const char colour = "0123456789abcdef"[run.colour];
    EXPECT_EQ(screen_text(run.row, run.column, last), text)
        << "at column " << run.column << ", row " << run.row;
    EXPECT_EQ(screen_attrs(run.row, run.column, last), std::string(text.size(), colour))
        << "\"" << run.text << "\" at column " << run.column << ", row " << run.row;
}
