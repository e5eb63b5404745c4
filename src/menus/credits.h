// The credits screen of the main menu.
#pragma once

// Shows the program's title and credits in a window until any key is pressed, then puts
// back the screen under it.
void show_credits();
