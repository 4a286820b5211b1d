#include "viewer/fades.h"

#include "viewer/palettes.h"
#include "viewer/state.h"

namespace {

constexpr int steps = 256;
constexpr int brightest = 255;

/// Fills the fade buffer with the palette, less `amount` in every component.
void darken_palette(int amount) {
    for (unsigned index = 0; index < palette_entries; ++index) {
        for (unsigned component = 0; component < sizeof(Colour); ++component) {
            const int value = palette[index][component] - amount;
            state.fade_buffer[index][component] = value < 0 ? 0 : value;
        }
    }
}

/// Each step shows the fade buffer, then prepares it for the next.
void fade(int amount, int change) {
    for (int step = 0; step < steps; ++step) {
        wait_while_retrace();
        write_dac_block(state.fade_buffer, colour_count());
        darken_palette(amount);
        amount += change;
    }
}

} // namespace

void fade_in() {
    fade(brightest - 1, -1); // the buffer starts out black, as if darkened by `brightest`
}

void fade_out() {
    darken_palette(0);
    fade(1, +1);
}
