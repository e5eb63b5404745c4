// The check of the list files that runs before the main menu.
#pragma once

void run_start_up_check();
