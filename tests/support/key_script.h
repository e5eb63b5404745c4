// Key scripts written as text, queued on the in-memory console in one call.
//
// Every character stands for the key of its code ("\r" is Enter, "\x1b" Esc), except "{",
// which starts a key name closed by "}", optionally with a count that repeats the key:
//   queue_keys(con, "ab{Left}{Del}x{Down 10}{Enter}");
// Names: Enter, Esc, Backspace, Home, End, Up, Down, Left, Right, PgUp, PgDn, Del, F1 (the
// extended keys of those names) and Other (an extended key no screen binds). "{{" is a
// "{" typed. An unknown name or a missing "}" throws std::invalid_argument.
#pragma once

#include <string>

#include "platform/memory_console.h"

void queue_keys(memory_console& con, const std::string& script);
