// The whole picture, line after line.
#pragma once

/// Draws from the top-left corner of the screen, and cuts off what does not fit.
void draw_picture();
