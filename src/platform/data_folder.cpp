/*
 * Picks the data folder from the environment variable or, when that is unset or empty, from the
 * location of the running executable. The variable is read anew on each call, so
 * make_data_folder_absolute must run before the working folder changes; data_folder then returns
 * the absolute path stored there.
 */
#include "platform/data_folder.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#ifndef ZW_DATA_FROM_BIN
#define ZW_DATA_FROM_BIN "../share/zonewright"
#endif

namespace {

const char data_variable[] = "ZONEWRIGHT_DATA";

// The folder of the running program, or "" when the system does not say.
std::string program_folder() {
    std::vector<char> path(PATH_MAX);
    for (;;) {
        ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {};
        // readlink cuts a long path without an error, so a result that fills the buffer may be
        // incomplete: the buffer is doubled and the link read again.
        if ((size_t)length < path.size()) {
            std::string program(path.data(), (size_t)length);
            return program.substr(0, program.rfind('/'));
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::string data_folder() {
    const char* chosen = std::getenv(data_variable);
    if (chosen && *chosen) return chosen;
    std::string folder = program_folder();
    if (folder.empty()) return {};
    std::string installed = folder + "/" + ZW_DATA_FROM_BIN;
    // Shown in the help, so without the "bin/.." when the folder is there.
    if (char* resolved = ::realpath(installed.c_str(), nullptr)) {
        installed = resolved;
        std::free(resolved);
    }
    return installed;
}

void make_data_folder_absolute() {
    const char* chosen = std::getenv(data_variable);
    if (!chosen || !*chosen || chosen[0] == '/') return;
    if (char* absolute = ::realpath(chosen, nullptr)) {
        ::setenv(data_variable, absolute, 1);
        std::free(absolute);
    }
}
