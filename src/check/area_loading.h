// Reading one area file with the editor's own reader into the checker's model, and telling
// whether saving it in the editor would change it.
#pragma once

#include <string>

#include "check/finding.h"
#include "check/world_model.h"

// Reads the file's bytes as the editor loads them. A parse error becomes one error finding
// (parse_findings.h) and leaves the model with the records read before it; a file the
// editor would write back differently gets a note at the first line that would change.
// The file is read into lists of its own, which are gone again afterwards.
area_model read_area_model(const std::string& file, int order, const std::string& bytes,
                           finding_list& findings);

// The first 1-based line in which the text the editor writes differs from the file's text
// (carriage returns before line feeds ignored), or 0 when they are the same; *written_line
// gets the editor's line there (empty past its end).
int first_changed_line(const std::string& original, const std::string& written,
                       std::string* written_line);
