// The area-file fuzz target: any bytes are read as an area file; a malformed file must end
// in a clean rejection through the parse error, and a file that reads is sorted and written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "format/parse_error.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "platform/memory_console.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    memory_console con;
    separate_area read;  // its destruction empties every list, whatever was read
    text_file file(std::string(reinterpret_cast<const char*>(data), size));
    read_context in(file);
    if (guarded_read([&] { read_area_file(read.area, &in); })) return 0;
    arrange_read_area(read.area);
    area_file_bytes(read.area);
    return 0;
}
