// The program's own end after a malformed list file at start-up.
#pragma once

#include "format/parse_error.h"

// Shows "message\nLine #n\n\n" below the start-up check's report, in colour 7 with the
// cursor shown.
void show_parse_failure_below_report(const parse_failure& failure);
// Shows it so, puts the terminal back
// (so that the message printed again afterwards stays in the shell), repeats it on the
// process's standard output and ends the program with exit status 1.
[[noreturn]] void end_with_parse_error(const parse_failure& failure);
