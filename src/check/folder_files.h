// Files of any folder, found by name regardless of letter case as the editor finds the files
// of its own folder.
#pragma once

#include <string>
#include <vector>

// The path of the entry of the folder whose name matches ignoring case (the exact name
// wins), or an empty text when there is none.
std::string find_in_folder(const std::string& folder, const std::string& name);

// Joins a folder and a name; an empty folder stands for the current one.
std::string path_in_folder(const std::string& folder, const std::string& name);

// The folder part of a path: empty for a name without one.
std::string folder_of(const std::string& path);

enum class path_kind { missing, file, folder };
path_kind kind_of_path(const std::string& path);

// The names of the entries of the folder (files and folders) that end in the extension,
// case ignored, in name order with case ignored.
std::vector<std::string> entries_with_extension(const std::string& folder,
                                                const std::string& extension);
