// The hidden new copies that a save cut short by kill -9 or a crash leaves beside the area:
// removed when the editor starts, so that no 20 MB file stays behind unseen.
#pragma once

// Removes the stale copies of the working folder and, when there were any, says in the
// message window how many and how many bytes that freed.
void remove_stale_files_with_notice();
