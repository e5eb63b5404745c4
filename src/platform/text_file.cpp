/*
 * Resolves the name, reads the file whole, then moves its bytes into a text_file.
 */
#include "platform/text_file.h"

#include "platform/files.h"

std::unique_ptr<text_file> text_file::open(const std::string& name, size_t limit) {
    file_contents contents = read_regular_file(resolve_file_name(name), limit);
    if (contents.result != file_contents::read) return nullptr;
    return std::make_unique<text_file>(std::move(contents.bytes));
}
