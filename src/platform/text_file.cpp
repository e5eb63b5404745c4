#include "platform/text_file.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/files.h"

std::unique_ptr<text_file> text_file::open(const std::string& name) {
    std::ifstream in(resolve_file_name(name), std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return nullptr;
    return std::make_unique<text_file>(bytes.str());
}
