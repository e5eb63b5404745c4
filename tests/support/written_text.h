// What a writer of the area file puts into an output, caught as a string.
#pragma once

#include <string>

#include "format/area_output.h"

template <class writer>
std::string written_text(writer write) {
    std::string text;
    string_sink sink(text);
    char buffer[4096];
    area_output out(sink, buffer, sizeof buffer, false);
    write(out);
    out.finish();
    return text;
}
