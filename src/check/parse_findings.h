// The one finding a parse error gives: the reader's message at the line it stopped on, or,
// where what the reader last did shows the cause, that cause at its own line.
#pragma once

#include <string>
#include <vector>

#include "check/finding.h"
#include "format/parse_error.h"
#include "format/read_context.h"

// The finding for the failure of the read of the file's bytes, given the strings the reader
// read last (read_context::recent_strings); *related gets the line the reader stopped on
// when the finding stands elsewhere.
finding parse_error_finding(const parse_failure& failure,
                            const std::vector<string_span>& recent_strings,
                            const std::string& bytes, const std::string& file, int order,
                            std::vector<related_place>* related);
