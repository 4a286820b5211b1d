// Fading through the VGA's colour DAC. Nothing paces the steps but the machine's own speed.
#pragma once

/// From black, as the mode set left the DAC, up to the picture's palette.
void fade_in();

/// From the picture's palette down to black.
void fade_out();
