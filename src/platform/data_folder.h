// The data folder: where the list files shipped with the program are installed, used for
// a list file the working folder does not have.
#pragma once

#include <string>

// ZONEWRIGHT_DATA when it is set and not empty; otherwise the installation's data folder,
// found from where the running program is (so an installation can be moved whole).
std::string data_folder();

// Makes a relative ZONEWRIGHT_DATA absolute, so that it still names the same folder after
// the program has changed its working folder.
void make_data_folder_absolute();
