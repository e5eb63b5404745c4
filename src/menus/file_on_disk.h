// Whether the area file changed on disk behind the editor's back (another editor, a git
// checkout) since the editor last read or wrote it, so that Save can ask before writing over
// that change.
#pragma once

// Remembers the file's modification time and size as they are now (after a load or a save).
void note_file_on_disk(const char* file_name);
// True when the file is the one noted and its modification time or size is no longer what
// was noted (a file gone counts as changed). False for any other name.
bool changed_on_disk(const char* file_name);
