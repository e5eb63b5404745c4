// Files of the current folder, with names matched regardless of letter case:
// an existing file whose name differs only in case is the same file.
#pragma once

#include <string>
#include <vector>

// The name of the existing entry of the current folder (or of the folder the name begins
// with) that matches the name ignoring case (the exact name wins), or the name itself when
// none matches.
std::string resolve_file_name(const std::string& name);

// The ordinary files of the current folder whose name ends in the extension
// (e.g. ".are", case ignored), directories and hidden files excluded, in name order
// with case ignored.
std::vector<std::string> list_files_with_extension(const std::string& extension);

bool file_exists(const std::string& name);
// True when the file was changed later than the other one, or the other one is missing.
bool is_newer_than(const std::string& name, const std::string& other);
bool remove_file(const std::string& name);
// Makes a file of the bytes under a name that nothing has yet (not even a link): a file that
// is there is never written over or through. False when it could not be made whole; a part
// written is removed.
bool write_new_file(const std::string& name, const std::string& bytes);
