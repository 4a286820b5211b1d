#include "viewer/palettes.h"

#include "platform/bios.h"
#include "platform/video_hardware.h"
#include "viewer/state.h"

namespace {

constexpr unsigned palette_registers = 16;

/// The DAC has six bits for each component.
constexpr uint8_t dac_value(uint8_t component) {
    return component >> 2;
}

/// The EGA has four levels.
uint8_t ega_level(uint8_t component) {
    if (component > 0xBB)
        return ega_colour::primary | ega_colour::secondary;
    if (component > 0x77)
        return ega_colour::primary;
    if (component > 0x33)
        return ega_colour::secondary;
    return 0;
}

uint8_t ega_value(const Colour& colour) {
    uint8_t value = 0;
    for (const uint8_t component : colour)
        value = value << 1 | ega_level(component);
    return value;
}

/// The fade buffer is still all black when the mode is set.
const Palette& first_colours() {
    return state.options.fade ? state.fade_buffer : palette;
}

void set_ega_palette() {
    for (unsigned index = 0; index < palette_registers; ++index)
        set_palette_register(index, ega_value(palette[index]));
}

void set_vga_palette() {
    const Palette& colours = first_colours();
    for (unsigned index = 0; index < palette_registers; ++index) {
        const auto& [red, green, blue] = colours[index];
        set_dac_register(index, dac_value(red), dac_value(green), dac_value(blue));
    }
    // The BIOS leaves some of the palette registers pointing at other DAC entries.
    for (unsigned index = 0; index < palette_registers; ++index)
        set_palette_register(index, index);
}

} // namespace

void set_16_colour_palette() {
    if (state.display == DisplayCode::vga)
        set_vga_palette();
    else
        set_ega_palette();
}

void load_dac_palette() {
    wait_while_retrace();
    write_dac_block(first_colours(), palette_entries);
}

void wait_while_retrace() {
    // A port with no card behind it reads FFh, which looks like a retrace that never ends.
    constexpr unsigned most_reads = 0x10000;

    interrupts_off();
    const bool colour =
        port_in8(miscellaneous_output::read_port) & miscellaneous_output::colour_addressing;
    const uint16_t status_port = colour ? input_status::colour_port : input_status::monochrome_port;
    for (unsigned reads = 0; reads < most_reads; ++reads) {
        if (!(port_in8(status_port) & input_status::vertical_retrace))
            break;
    }
    interrupts_on();
}

void write_dac_block(const Palette& colours, unsigned count) {
    port_out8(dac::pixel_mask_port, dac::all_pixel_bits);
    for (unsigned index = 0; index < count; ++index) {
        port_out8(dac::write_index_port, index);
        for (const uint8_t component : colours[index])
            port_out8(dac::data_port, dac_value(component));
    }
}
