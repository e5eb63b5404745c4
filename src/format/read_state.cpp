#include "format/read_state.h"

int64_t line_number = 0;
int16_t list_check_phase = -1;
