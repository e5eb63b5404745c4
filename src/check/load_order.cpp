/*
 * Tells from two areas' places in the boot list whether a definition comes too late for a
 * reference, and words the error for it.
 */
#include "check/load_order.h"

#include "check/finding_words.h"

bool defined_later(const area_model& referring, const area_model& defining) {
    // The comparison is strict, so an area that refers to its own records is not reported.
    return referring.in_boot_list && defining.in_boot_list && defining.order > referring.order;
}

void report_defined_later(finding_list& findings, const area_model& referring, int line,
                          const std::string& what, const area_model& defining, int defining_line,
                          std::vector<int> vnums) {
    report(findings, referring, line, severity::error, "defined-later",
           what + ", which only " + defining.file +
               " defines: the boot list has the server read that file later",
           std::move(vnums), {{defining.file, defining_line, "the definition"}});
}
