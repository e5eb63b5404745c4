/*
 * Static storage starts zeroed, so the line is empty at first.
 */
#include "walk/text_buffer.h"

char text_buffer[text_buffer_size];
