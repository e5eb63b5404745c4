/*
 * Throws the failure with the reader's current line and file name; the text made from it shows
 * only message and line.
 */
#include "format/parse_error.h"

#include "format/read_context.h"

void parse_error(const read_context& in, const char* message, std::string word) {
    throw parse_failure{message, in.line_number, in.file_name, std::move(word)};
}

std::string parse_failure_text(const parse_failure& failure) {
    return failure.message + "\nLine #" + std::to_string(failure.line) + "\n\n";
}
