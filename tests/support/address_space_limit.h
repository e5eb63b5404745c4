// Making allocations fail as on a machine out of memory, for a death test's child process.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

// Leaves the process the given bytes of address space beyond what it takes now.
inline void limit_address_space(rlim_t headroom) {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    rlimit limit;
    limit.rlim_cur = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + headroom;
    limit.rlim_max = RLIM_INFINITY;
    setrlimit(RLIMIT_AS, &limit);
}
