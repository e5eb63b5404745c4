// The program's own end after a fatal parse error: the terminal is put back first, so that
// the message printed afterwards stays in the shell.
#pragma once

// Installs that handler; the entry point calls it once the terminal backend is attached.
void install_terminal_parse_error_handler();
