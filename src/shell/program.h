// The main routine: start-up check, main menu, orderly end. Runs on whatever console
// backend is attached and returns the exit status.
#pragma once

int run_program();
