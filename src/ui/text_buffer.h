// The one shared work buffer: file readers read strings into it, lists are built in
// it, the text editor edits in it. Its contents do not survive a call into the window,
// prompt, reading or list-file operations; callers copy out what they need first.
#pragma once

constexpr int text_buffer_size = 12000;
extern char text_buffer[text_buffer_size];
