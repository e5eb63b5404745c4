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

namespace {

struct rejected_input {};

void reject(const char*, int64_t) { throw rejected_input{}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    memory_console con;
    parse_error_handler previous = set_parse_error_handler(&reject);
    {
        area_class area;  // its destruction empties every list, whatever was read
        try {
            text_file file(std::string(reinterpret_cast<const char*>(data), size));
            read_area_file(area, &file);
            arrange_read_area(area);
            area_file_bytes(area);
        } catch (const rejected_input&) {
        }
    }
    set_parse_error_handler(previous);
    return 0;
}
