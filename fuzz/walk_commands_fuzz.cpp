// The walk-through fuzz target: the sample area is loaded and any bytes are typed as the
// builder's keys, each line a command, ending with "quit". Crashes, hangs, leaks and
// undefined behaviour are findings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../tests/support/area_file_loading.h"
#include "model/area_class.h"
#include "platform/console.h"
#include "platform/memory_console.h"
#include "walk/walk_through.h"

namespace {

// The sample area as bytes; its folder, holding the list files the walk reads, becomes
// the current folder (the walk-through writes no file).
const std::string& sample_area() {
    static const std::string bytes = [] {
        if (chdir(ZW_DATA_DIR) != 0) std::abort();
        std::string text;
        FILE* f = std::fopen("KEEP.ARE", "rb");
        if (!f) std::abort();
        for (int c; (c = std::fgetc(f)) != EOF;) text += (char)c;
        std::fclose(f);
        return text;
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& area_bytes = sample_area();
    memory_console con;
    area_class area;  // its destruction empties every list
    load_area_text(area, area_bytes);

    con.type(std::string(reinterpret_cast<const char*>(data), size));
    con.key(key_enter);
    con.type("quit");
    con.key(key_enter);
    try {
        walk_through(area);
    } catch (const key_script_exhausted&) {
        // A zero byte near the end swallows a key of the closing "quit".
    }
    return 0;
}
