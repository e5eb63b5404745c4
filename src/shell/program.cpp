#include "shell/program.h"

int run_program() { return 0; }
