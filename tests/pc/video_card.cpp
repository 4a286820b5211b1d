/*
 * Keeps the state of one display adapter and turns it into the image on its monitor. Setting a
 * mode chooses a layout, which then decides where locate() finds an address, how write() spreads a
 * byte over planes and how render() reads pixels back. Planar pixels pass through the palette
 * registers and, on a VGA, the DAC; byte pixels go to the DAC directly. A Hercules picture depends
 * on the card's ports instead of the BIOS mode.
 */
#include "tests/pc/video_card.h"

namespace {

/// Component 2 (red), 1 (green) or 0 (blue) of a six-bit EGA colour, as a DAC value.
uint8_t ega_component(uint8_t colour, int component) {
    // The lower bit of a component weighs 42 and the one three places up 21, at most 63 together.
    // Colour 14h gives red 42, green 21 and blue 0, which is brown.
    return (colour >> component & 1) * 42 + (colour >> (component + 3) & 1) * 21;
}

} // namespace

VideoCard::VideoCard(const Machine& machine)
    : adapter(machine.adapter),
      status_port(is_monochrome() || machine.monochrome_addressing ? 0x3BA : 0x3DA), banks(adapter),
      memory(is_monochrome() || adapter == Adapter::cga ? 0x8000 : 0x80000) {
    set_mode(machine.start_mode.value_or(is_monochrome() ? 7 : 3));
    // Must follow set_mode(), which clears the memory.
    memory.assign(memory.size(), 0x5A); // what the last program left
}

bool VideoCard::has_mode(uint8_t number) const {
    // clang-format off
    switch (number) {
    case 0x03: case 0x06: return !is_monochrome();
    case 0x07:            return adapter != Adapter::cga;
    case 0x10:            return adapter >= Adapter::ega;
    case 0x12: case 0x13: return is_vga();
    default:              return number == banks.super_mode();
    }
    // clang-format on
}

void VideoCard::set_mode(uint8_t number) {
    // A refused mode leaves the old picture, palette and layout as they were.
    if (!has_mode(number))
        return;
    const auto use = [this](Layout new_layout, int new_width, int new_height) {
        layout = new_layout;
        width = new_width;
        height = new_height;
    };
    // clang-format off
    switch (number) {
    case 0x03: case 0x07: use(Layout::text, 0, 0); break;
    case 0x06:            use(Layout::cga, 640, 200); break;
    case 0x10:            use(Layout::planes, 640, 350); break;
    case 0x12:            use(Layout::planes, 640, 480); break;
    case 0x13:            use(Layout::bytes, 320, 200); break;
    default:              use(Layout::bytes, 640, 480); break;
    }
    // clang-format on

    bios_mode = number;
    memory.assign(memory.size(), 0);
    map_mask = 0x0F;
    palette_registers = {0, 1, 2, 3, 4, 5, 0x14, 7, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
    // Only six bits of the index count, so the 64 EGA colours repeat four times and a palette
    // register's value looks the same on an EGA and a VGA.
    for (int index = 0; index < 256; ++index) {
        set_dac_register(index, ega_component(index, 2), ega_component(index, 1),
                         ega_component(index, 0));
    }
}

void VideoCard::set_palette_register(uint8_t index, uint8_t value) {
    // An index above 15 throws.
    palette_registers.at(index) = value & 0x3F;
}

void VideoCard::set_dac_register(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
    unsigned position = index * 3;
    for (const uint8_t component : {red, green, blue})
        dac[position++] = component & 0x3F;
}

/// Of every eight reads, the first three fall into a vertical retrace.
uint8_t VideoCard::status() {
    const bool retrace = status_reads++ % 8 < 3;
    if (adapter == Adapter::monochrome)
        return 0x00;
    // Bit 7 is low during the retrace here, the reverse of bit 3 on the colour cards.
    if (adapter == Adapter::hercules)
        return retrace ? 0x00 : 0x80;
    return retrace ? 0x09 : 0x00;
}

uint8_t VideoCard::in(uint16_t port) {
    if (port == status_port)
        return status();
    // Bit 0 says whether the card's ports are at the colour addresses, 3Dxh, or the monochrome
    // ones, 3Bxh.
    if (port == 0x3CC && is_vga())
        return status_port == 0x3DA ? 0xE3 : 0xE2;
    return banks.in(port).value_or(0xFF);
}

void VideoCard::out(uint16_t port, uint8_t value) {
    banks.out(port, value);
    // clang-format off
    switch (port) {
    case 0x3B4: crtc_index = value % crtc.size(); break;
    case 0x3B5: crtc[crtc_index] = value; break;
    // The graphics bit sticks only if port 3BFh has allowed it before: without that, 0Ah is kept
    // as 08h.
    case 0x3B8: hercules_mode = hercules_configuration & 1 ? value : value & ~2; break;
    case 0x3BF: hercules_configuration = value; break;
    case 0x3C4: sequencer_index = value; break;
    case 0x3C5: if (sequencer_index == 2) map_mask = value; break;
    case 0x3C6: pixel_mask = value; break;
    // Counts single components, three to a colour, so that each write to 3C9h moves on by one and
    // runs into the next colour.
    case 0x3C8: dac_position = value * 3; break;
    case 0x3C9: dac[dac_position++ % dac.size()] = value & 0x3F; break;
    default:    break;
    }
    // clang-format on
}

/// Where an address lies in the card's memory (in plane 0, if it has planes), if it answers there.
std::optional<uint32_t> VideoCard::locate(uint32_t address) const {
    const auto within = [address](uint32_t start, uint32_t size) {
        // Below `start` the unsigned difference wraps to a huge number, so one comparison checks
        // both ends.
        return address - start < size ? std::optional{address - start} : std::nullopt;
    };
    if (is_monochrome())
        return within(0xB0000, adapter == Adapter::hercules ? 0x8000 : 0x1000);
    if (layout == Layout::text || layout == Layout::cga)
        return within(bios_mode == 7 ? 0xB0000 : 0xB8000, 0x4000);

    const auto offset = within(0xA0000, 0x10000);
    // Only the super VGA mode sees memory through a movable window; the remainder keeps the place
    // inside the memory.
    if (offset && bios_mode == banks.super_mode())
        return (banks.window_start() + *offset) % memory.size();
    return offset;
}

uint8_t VideoCard::read(uint32_t address) const {
    const auto place = locate(address);
    return place ? memory[*place] : 0xFF;
}

void VideoCard::write(uint32_t address, uint8_t value) {
    const auto place = locate(address);
    if (!place)
        return;
    // Without planes, the mask of 1 makes the loop store once, at the place itself.
    const unsigned planes = layout == Layout::planes ? map_mask : 1;
    for (int plane = 0; plane < 4; ++plane)
        if (planes >> plane & 1)
            memory[plane * plane_size + *place] = value;
}

bool VideoCard::bit(uint32_t line_start, int x) const {
    // The leftmost pixel is the highest bit: x = 10 is bit 5 of the second byte.
    return memory.at(line_start + x / 8) >> (7 - x % 8) & 1;
}

Rgb VideoCard::dac_colour(uint8_t index) const {
    const unsigned position = (index & pixel_mask) * 3;
    return from_dac(dac[position], dac[position + 1], dac[position + 2]);
}

Rgb VideoCard::planar_colour(int x, int y) const {
    int index = 0;
    for (int plane = 0; plane < 4; ++plane)
        index |= bit(plane * plane_size + y * 80, x) << plane;
    const uint8_t colour = palette_registers[index];
    if (is_vga())
        return dac_colour(colour);
    return from_dac(ega_component(colour, 2), ega_component(colour, 1), ega_component(colour, 0));
}

Image VideoCard::render_hercules() const {
    // Bit 1 selects graphics and bit 3 turns the picture on; both are needed.
    if ((hercules_mode & 0x0A) != 0x0A)
        return {};
    const int columns = crtc[1];
    const int lines_per_row = crtc[9] + 1;
    return Image::paint(columns * 16, crtc[6] * lines_per_row, [&](int x, int y) {
        const int line_start = y % lines_per_row * 0x2000 + y / lines_per_row * columns * 2;
        return bit(line_start, x) ? white : black;
    });
}

Image VideoCard::render() const {
    if (adapter == Adapter::hercules)
        return render_hercules();
    if (!banks.mode_intact())
        return {};
    // Text modes have no width or height, which makes the image empty.
    return Image::paint(width, height, [&](int x, int y) {
        if (layout == Layout::cga)
            return bit(y % 2 * 0x2000 + y / 2 * 80, x) ? white : black;
        return layout == Layout::planes ? planar_colour(x, y) : dac_colour(memory[y * width + x]);
    });
}
