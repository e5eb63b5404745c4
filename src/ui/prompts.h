// The console operations the forms are built from: the message window, field and row
// writers, list entries, and (from input_fields.h) the line-input routines. The writers
// compose their cells in memory and write them in one screen operation.
#pragma once

#include <cstdint>
#include <string>

#include "ui/input_fields.h"

// Shows the text in the message window (columns 19-61, rows 8-14), waits for one key and
// restores the screen. Returns the key; for an extended key that is its leading 0, and
// the scan code is left for the next read.
int message_box(const char* text);

// Rows first_row..last_row across the whole width: each text line on its own row (a line
// longer than 80 runs on), then blanks; a null text gives blank rows.
void fill_rows(const char* text, int first_row, int last_row, int attribute);
// The whole screen blank in colour 7.
void clear_screen();

// Columns first_column..last_column of a row: the text, where "~" shows the next
// character in colour 11, then blanks. Text beyond the last column is not shown.
void print_field(const char* text, int first_column, int row, int last_column, int attribute);
void print_int_field(int16_t value, int first_column, int row, int last_column, int attribute);
void print_ulong_field(uint32_t value, int first_column, int row, int last_column, int attribute);

// Appends "#<number>: <name>" to a newline-separated list.
void append_list_entry(std::string& list, int16_t number, const char* name);
