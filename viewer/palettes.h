// Giving the display the picture's colours. Under /FAD a VGA gets black, to be faded in from.
#pragma once

#include "viewer/picture.h"

/// For the 16-colour modes of EGA and VGA, through the BIOS.
void set_16_colour_palette();

/// For the 256-colour modes, through the DAC's ports.
void load_dac_palette();

/// Waits for a vertical retrace in progress to end, never for one to begin.
void wait_while_retrace();

/// Writes the first `count` colours to the DAC.
void write_dac_block(const Palette& colours, unsigned count);
