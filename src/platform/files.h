// Files and folders, with names matched regardless of letter case: an existing file whose
// name differs only in case is the same file. The editor works on its current folder, the
// checker on any folder; both list and find files through these functions.
#pragma once

#include <string>
#include <vector>

// Joins a folder and a name; an empty folder stands for the current one.
std::string path_in_folder(const std::string& folder, const std::string& name);
// The folder part of a path: empty for a name without one.
std::string folder_of(const std::string& path);
// The last part of a path.
std::string base_name_of(const std::string& path);

// The path of the entry of the folder whose name matches ignoring case, or an empty text
// when there is none. The exact name wins; among several others the first in byte order,
// so that the same folder always gives the same file.
std::string find_in_folder(const std::string& folder, const std::string& name);

// The path of the existing entry matching the name ignoring case (only its last part is
// matched; the folders are taken as named), or the name itself when none matches.
std::string resolve_file_name(const std::string& name);

// The names of every entry of a folder, "." and ".." excepted, in the folder's own order;
// *error gets the errno of a folder that could not be read (permission, a symlink loop), or 0.
std::vector<std::string> entries_of_folder(const std::string& folder, int* error);

// The visible entries of a folder whose name ends in the extension (e.g. ".are", case
// ignored), in name order with case ignored. Hidden entries (a leading ".") are never listed:
// they are the program's own temporaries or nothing a builder put there for it. Entries of
// every kind are listed; the caller decides what a folder or a FIFO among them means.
struct folder_listing {
    std::vector<std::string> names;
    // The errno of a folder that could not be read (permission, a symlink loop), else 0.
    int error = 0;
};
folder_listing list_folder(const std::string& folder, const std::string& extension);

// The regular files of the current folder whose name ends in the extension (links to one
// included), in the order of list_folder.
std::vector<std::string> list_files_with_extension(const std::string& extension);

// What a path names, following links. For a path that names nothing (or cannot be looked
// at) error gets errno: ENOENT, ELOOP for a symlink loop, EACCES.
enum class path_kind { missing, regular_file, folder, other };
path_kind kind_of_path(const std::string& path, int* error = nullptr);

bool file_exists(const std::string& name);
// True when the file was changed later than the other one, or the other one is missing.
bool is_newer_than(const std::string& name, const std::string& other);
bool remove_file(const std::string& name);
// Makes a file of the bytes under a name that nothing has yet (not even a link): a file that
// is there is never written over or through. False when it could not be made whole; a part
// written is removed.
bool write_new_file(const std::string& name, const std::string& bytes);
