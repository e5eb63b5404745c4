/*
 * Builds the tables of known flag bits, values and words from the list files. read_list_names
 * starts one read per file name; each goes through read_list, which picks the source, has
 * read_entries parse it, and records the outcome both in the table's own marks and in the shared
 * missing and shipped lists. The kinds of table differ only in the callback that stores an entry.
 * A file that is absent, unreadable or malformed does not stop the others from being read.
 */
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

// Only the number of these names is used: none_found compares it with the size of missing. A list
// file added to read_list_names needs its name here too, or that comparison no longer holds.
const char* const list_file_names[] = {
    "ACTIONS.LST",  "AFFECTS.LST", "KLANG.LST",    "OBJFLAGS.LST", "WEARFLAG.LST",
    "RFLAGS.LST",   "ITYPES.LST",  "SECTORS.LST",  "WEARLOC.LST",  "SPELLS.LST",
    "SPECFUNS.LST", "RSPECS.LST",  "TRIGGERS.LST",
};

std::string lower_case(std::string word) {
    // std::tolower is undefined for negative values other than EOF, and a byte such as 0xe4 is
    // negative where char is signed, hence the cast.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// Reads the entries of one list file through read_entry (given the reader after each
// entry's name); false, with a finding, when the file cannot be read (lists.unreadable is
// then set) or is malformed.
template <class entry_reader>
bool read_entries(const std::string& path, list_file_reader::entry_form form, list_names& lists,
                  finding_list& findings, entry_reader read_entry) {
    file_contents contents = read_regular_file(path);
    if (contents.result != file_contents::read) {
        findings.add({path,
                      0,
                      severity::error,
                      "unreadable",
                      "cannot read this: " + reason_not_read(contents),
                      {},
                      -1});
        // One such file marks the whole set, and later reads do not clear the mark.
        lists.unreadable = true;
        return false;
    }
    bool read = true;
    // Entries stored before a failure stay in the table. The false returned below leaves its
    // present mark false, which is how a user of the table can tell that it is incomplete.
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

// The list file in the first source that has it, or "" when none has; *shipped tells
// whether that was the data folder.
std::string find_list_file(const list_sources& sources, const char* name, bool* shipped) {
    *shipped = false;
    // Sources are not merged: an ITYPES.LST in the first folder hides one in the second, even when
    // it then turns out to be malformed, because read_list does not try another source.
    for (const std::string& folder : sources.folders) {
        std::string path = find_in_folder(folder, name);
        if (!path.empty()) return path;
    }
    if (sources.data_folder.empty()) return {};
    *shipped = true;
    return find_in_folder(sources.data_folder, name);
}

// Reads one list file through read_entry (given the reader after each entry's name) and
// sets out's present and shipped marks; a file missing or malformed (with a finding) is
// added to the missing ones, one from the data folder to the shipped ones.
template <class names, class entry_reader>
void read_list(const list_sources& sources, const char* name, list_file_reader::entry_form form,
               names& out, list_names& lists, finding_list& findings, entry_reader read_entry) {
    std::string path = find_list_file(sources, name, &out.shipped);
    // An empty path skips the read, so an absent file adds no finding here, only its name in
    // missing. The shipped mark has a meaning only together with present, as the data folder may
    // lack the file as well.
    out.present = !path.empty() && read_entries(path, form, lists, findings, read_entry);
    if (!out.present)
        lists.missing.push_back(name);
    else if (out.shipped)
        lists.shipped.push_back(name);
}

void read_flag_list(const list_sources& sources, const char* name, flag_names& out,
                    list_names& lists, finding_list& findings) {
    // The entries' bits are joined with OR: entries 1, 2 and 4 give bits 7, so names(5) is true
    // and names(8) is false.
    read_list(sources, name, list_file_reader::unmarked, out, lists, findings,
              [&out](list_file_reader& list) { out.bits |= read_flags(list.file()); });
}

void read_value_list(const list_sources& sources, const char* name, value_names& out,
                     list_names& lists, finding_list& findings) {
    read_list(sources, name, list_file_reader::unmarked, out, lists, findings,
              [&out](list_file_reader& list) {
                  // emplace leaves a value that is already there alone, so of two entries with the
                  // value 5 the first one's name stays.
                  out.entries.emplace(read_integer(list.file()), list.name());
              });
}

void read_word_list(const list_sources& sources, const char* name,
                    list_file_reader::entry_form form, word_names& out, list_names& lists,
                    finding_list& findings) {
    // Stored in lower case because word_names::names lowers the word it looks for; both sides must
    // go through lower_case to match.
    read_list(sources, name, form, out, lists, findings,
              [&out](list_file_reader& list) { out.words.insert(lower_case(list.name())); });
}

}  // namespace

bool word_names::names(const std::string& word) const { return words.count(lower_case(word)) != 0; }

std::string value_names::name_of(int value) const {
    auto found = entries.find(value);
    return found == entries.end() ? std::string() : found->second;
}

list_names read_list_names(const list_sources& sources, finding_list& findings) {
    list_names lists;
    // front() needs at least one folder, so the data folder stands in when the world has none of
    // its own.
    lists.folder = sources.folders.empty() ? sources.data_folder : sources.folders.front();
    read_flag_list(sources, "ACTIONS.LST", lists.action_flags, lists, findings);
    read_flag_list(sources, "AFFECTS.LST", lists.affect_flags, lists, findings);
    read_flag_list(sources, "KLANG.LST", lists.languages, lists, findings);
    read_flag_list(sources, "OBJFLAGS.LST", lists.object_flags, lists, findings);
    read_flag_list(sources, "WEARFLAG.LST", lists.wear_flags, lists, findings);
    read_flag_list(sources, "RFLAGS.LST", lists.room_flags, lists, findings);
    read_value_list(sources, "ITYPES.LST", lists.item_types, lists, findings);
    read_value_list(sources, "SECTORS.LST", lists.sectors, lists, findings);
    read_value_list(sources, "WEARLOC.LST", lists.wear_locations, lists, findings);
    // One pass over this file fills two tables: the words for lookups by name and the numbers for
    // lookups by value. The callback reads the number that follows each name.
    read_list(sources, "SPELLS.LST", list_file_reader::marked, lists.spells, lists, findings,
              [&lists](list_file_reader& list) {
                  lists.spells.words.insert(lower_case(list.name()));
                  lists.spell_numbers.entries.emplace(read_integer(list.file()), list.name());
              });
    // read_list set the marks of spells alone, so they are copied by hand. Sending spell_numbers
    // through read_list as well could list the file twice in missing and upset the count below.
    lists.spell_numbers.present = lists.spells.present;
    lists.spell_numbers.shipped = lists.spells.shipped;
    read_word_list(sources, "SPECFUNS.LST", list_file_reader::unmarked, lists.special_functions,
                   lists, findings);
    read_word_list(sources, "RSPECS.LST", list_file_reader::unmarked, lists.room_specials, lists,
                   findings);
    read_word_list(sources, "TRIGGERS.LST", list_file_reader::marked, lists.triggers, lists,
                   findings);
    // Must follow all the reads. Each file adds at most one name to missing, so the sizes are
    // equal only when not one of them was found and read.
    lists.none_found = lists.missing.size() == std::size(list_file_names);
    return lists;
}

list_names read_list_names(const std::string& folder, finding_list& findings) {
    // The empty data folder turns the fallback off, so nothing is marked as shipped.
    return read_list_names(list_sources{{folder}, ""}, findings);
}
