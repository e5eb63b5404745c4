// The check of the list files that runs before the main menu.
#pragma once

// Checks every list file in a fixed order; a malformed one ends the program with exit
// status 1 and the parse error on the screen and on standard output.
void run_start_up_check();
