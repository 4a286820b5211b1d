#include "viewer/hercules.h"

#include "platform/ports.h"
#include "platform/video_hardware.h"

namespace {

using CrtcValues = uint8_t[hercules::crtc_registers];

// clang-format off

/// 45 columns of 16 pixels, 87 rows of 4 lines.
constexpr CrtcValues HerculesGraphicsCrtc = {
    0x35, 0x2D, 0x2E, 0x07, // horizontal: total, displayed, sync position, sync width
    0x5B, 0x02, 0x57, 0x57, // vertical: total, total adjust, displayed, sync position
    0x02, 0x03, 0x00, 0x00, // interlace mode, last line of a row, cursor start, cursor end
};

/// 80 columns, 25 rows of 14 lines.
constexpr CrtcValues HerculesTextCrtc = {
    0x61, 0x50, 0x52, 0x0F,
    0x19, 0x06, 0x19, 0x19,
    0x02, 0x0D, 0x0B, 0x0C,
};

// clang-format on

/// The video signal stays off until timing and memory both suit the new mode.
void program_hercules(uint8_t mode, const CrtcValues& crtc, uint16_t fill, uint16_t words) {
    port_out8(hercules::mode_port, mode);
    interrupts_off();
    for (unsigned index = 0; index < hercules::crtc_registers; ++index) {
        port_out8(hercules::crtc_index_port, index);
        port_out8(hercules::crtc_data_port, crtc[index]);
    }
    memory_fill16({.offset = 0, .segment = video_segment::hercules}, fill, words);
    port_out8(hercules::mode_port, mode | hercules::video_enable);
    interrupts_on();
}

} // namespace

void set_hercules_graphics() {
    constexpr uint16_t dark_pixels = 0x0000;
    constexpr uint16_t graphics_words = 0x4000;
    port_out8(hercules::configuration_port, hercules::allow_graphics);
    program_hercules(hercules::graphics, HerculesGraphicsCrtc, dark_pixels, graphics_words);
}

void set_hercules_text() {
    constexpr uint16_t plain_blank = 0x0720;
    constexpr uint16_t text_words = 0x2000;
    port_out8(hercules::configuration_port, hercules::text_only);
    program_hercules(hercules::blinking_text, HerculesTextCrtc, plain_blank, text_words);
}
