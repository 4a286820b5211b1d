// Into the picture's graphics mode, and back to text.
#pragma once

#include "viewer/state.h"

/// Sets the mode, the screen geometry, the line starts and the palette. Returns false, with nothing
/// changed, if the display cannot show a picture of this depth.
bool set_display_mode(DisplayCode code);

/// Does nothing under /DIS.
void restore_text_mode();
