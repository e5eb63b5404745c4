#include "platform/text_file.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/files.h"

text_file* text_file::open(const std::string& name) {
    std::ifstream in(resolve_file_name(name), std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return nullptr;
    return new text_file(bytes.str());
}
