// Queuing a list of keys on the in-memory console in one call.
#pragma once

#include <vector>

#include "platform/memory_console.h"

// Ordinary keys as their code, extended keys as extended_key(scan code).
void queue_keys(memory_console& con, const std::vector<int>& keys);
