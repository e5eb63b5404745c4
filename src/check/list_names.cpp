#include "check/list_names.h"

#include <cctype>
#include <iterator>
#include <memory>
#include <optional>

#include "format/list_files.h"
#include "format/parse_error.h"
#include "format/read_primitives.h"
#include "platform/file_reading.h"
#include "platform/files.h"

namespace {

const char* const list_file_names[] = {
    "ACTIONS.LST",  "AFFECTS.LST", "KLANG.LST",    "OBJFLAGS.LST", "WEARFLAG.LST",
    "RFLAGS.LST",   "ITYPES.LST",  "SECTORS.LST",  "WEARLOC.LST",  "SPELLS.LST",
    "SPECFUNS.LST", "RSPECS.LST",  "TRIGGERS.LST",
};

std::string lower_case(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// Reads one list file through read_entry (given the reader after each entry's name);
// false, with a finding for a malformed file, when it is missing or would not read.
template <class entry_reader>
bool read_list(const std::string& folder, const char* name, list_file_reader::entry_form form,
               list_names& lists, finding_list& findings, entry_reader read_entry) {
    std::string path = find_in_folder(folder, name);
    if (path.empty()) return false;
    file_contents contents = read_regular_file(path);
    if (contents.result != file_contents::read) {
        findings.add({path,
                      0,
                      severity::error,
                      "unreadable",
                      "cannot read this: " + reason_not_read(contents),
                      {},
                      -1});
        lists.unreadable = true;
        return false;
    }
    bool read = true;
    std::optional<parse_failure> failure = guarded_read([&] {
        list_file_reader list(std::make_unique<text_file>(std::move(contents.bytes)), form,
                              path.c_str());
        list.file()->line_number = 1;  // the findings name lines as builders count them
        while (list.next_entry()) read_entry(list);
    });
    if (failure) {
        findings.add({path,
                      static_cast<int>(failure->line),
                      severity::error,
                      "parse-error",
                      failure->message + " (the editor's start-up check stops here)",
                      {},
                      -1});
        read = false;
    }
    return read;
}

void read_flag_list(const std::string& folder, const char* name, flag_names& out, list_names& lists,
                    finding_list& findings) {
    out.present =
        read_list(folder, name, list_file_reader::unmarked, lists, findings,
                  [&out](list_file_reader& list) { out.bits |= read_flags(list.file()); });
    if (!out.present) lists.missing.push_back(name);
}

void read_value_list(const std::string& folder, const char* name, value_names& out,
                     list_names& lists, finding_list& findings) {
    out.present = read_list(folder, name, list_file_reader::unmarked, lists, findings,
                            [&out](list_file_reader& list) {
                                out.entries.emplace(read_integer(list.file()), list.name());
                            });
    if (!out.present) lists.missing.push_back(name);
}

void read_word_list(const std::string& folder, const char* name, list_file_reader::entry_form form,
                    word_names& out, list_names& lists, finding_list& findings) {
    out.present = read_list(folder, name, form, lists, findings, [&out](list_file_reader& list) {
        out.words.insert(lower_case(list.name()));
    });
    if (!out.present) lists.missing.push_back(name);
}

}  // namespace

bool word_names::names(const std::string& word) const { return words.count(lower_case(word)) != 0; }

std::string value_names::name_of(int value) const {
    auto found = entries.find(value);
    return found == entries.end() ? std::string() : found->second;
}

list_names read_list_names(const std::string& folder, finding_list& findings) {
    list_names lists;
    lists.folder = folder;
    read_flag_list(folder, "ACTIONS.LST", lists.action_flags, lists, findings);
    read_flag_list(folder, "AFFECTS.LST", lists.affect_flags, lists, findings);
    read_flag_list(folder, "KLANG.LST", lists.languages, lists, findings);
    read_flag_list(folder, "OBJFLAGS.LST", lists.object_flags, lists, findings);
    read_flag_list(folder, "WEARFLAG.LST", lists.wear_flags, lists, findings);
    read_flag_list(folder, "RFLAGS.LST", lists.room_flags, lists, findings);
    read_value_list(folder, "ITYPES.LST", lists.item_types, lists, findings);
    read_value_list(folder, "SECTORS.LST", lists.sectors, lists, findings);
    read_value_list(folder, "WEARLOC.LST", lists.wear_locations, lists, findings);
    lists.spells.present =
        read_list(folder, "SPELLS.LST", list_file_reader::marked, lists, findings,
                  [&lists](list_file_reader& list) {
                      lists.spells.words.insert(lower_case(list.name()));
                      lists.spell_numbers.entries.emplace(read_integer(list.file()), list.name());
                  });
    lists.spell_numbers.present = lists.spells.present;
    if (!lists.spells.present) lists.missing.push_back("SPELLS.LST");
    read_word_list(folder, "SPECFUNS.LST", list_file_reader::unmarked, lists.special_functions,
                   lists, findings);
    read_word_list(folder, "RSPECS.LST", list_file_reader::unmarked, lists.room_specials, lists,
                   findings);
    read_word_list(folder, "TRIGGERS.LST", list_file_reader::marked, lists.triggers, lists,
                   findings);
    lists.none_found = lists.missing.size() == std::size(list_file_names);
    return lists;
}

bool has_list_files(const std::string& folder) {
    for (const char* name : list_file_names)
        if (!find_in_folder(folder, name).empty()) return true;
    return false;
}
