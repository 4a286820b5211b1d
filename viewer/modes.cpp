/*
 * Turns a display code into a screen ready for drawing. set_display_mode first refuses depths that
 * the display cannot show, then sets the mode and fills `state.screen` and the line-start table,
 * which drawing reads. Palettes are loaded after the mode, since a BIOS mode set loads its own
 * colours. restore_text_mode goes by `state.display`, so that must be the code that was passed in.
 */
#include "viewer/modes.h"

#include "platform/bios.h"
#include "platform/video_hardware.h"
#include "viewer/banks.h"
#include "viewer/hercules.h"
#include "viewer/palettes.h"

namespace {

// clang-format off
//                                        width height bytes segment
constexpr ScreenGeometry cga_screen        {640, 200,  80, video_segment::cga};
constexpr ScreenGeometry hercules_screen   {720, 348,  90, video_segment::hercules};
constexpr ScreenGeometry ega_screen        {640, 350,  80, video_segment::ega_vga};
constexpr ScreenGeometry vga_16_screen     {640, 480,  80, video_segment::ega_vga};
constexpr ScreenGeometry vga_256_screen    {320, 200, 320, video_segment::ega_vga};
constexpr ScreenGeometry super_vga_screen  {640, 480, 640, video_segment::ega_vga};
// clang-format on

// CGA and Hercules deal their lines out in turn to several fields of video memory.
constexpr unsigned field_size = 0x2000;
constexpr unsigned cga_fields = 2;
constexpr unsigned hercules_fields = 4;

void use_plain_screen(const ScreenGeometry& screen, unsigned fields = 1) {
    state.screen = screen;
    for (unsigned y = 0; y < screen.height; ++y)
        state.line_starts.plain[y] = y / fields * screen.bytes_per_line + y % fields * field_size;
}

void build_bank_line_table() {
    constexpr unsigned first_crossing_offset = 0xFD7E; // a line and two bytes before the bank's end
    for (unsigned y = 0; y < state.screen.height; ++y) {
        const uint32_t position = state.screen.width * y;
        BankedLineStart& start = state.line_starts.banked[y];
        start.offset = position % bank_size;
        start.bank = position / bank_size;
        start.crossing = start.offset >= first_crossing_offset ? flag_set : flag_clear;
    }
}

void set_cga_mode() {
    use_plain_screen(cga_screen, cga_fields);
    set_video_mode(VideoMode::cga_640x200);
}

void set_hercules_mode() {
    set_hercules_graphics();
    use_plain_screen(hercules_screen, hercules_fields);
}

/// A one-bit picture keeps the black and white that the BIOS sets.
void set_16_colour_mode(VideoMode mode, const ScreenGeometry& screen) {
    use_plain_screen(screen);
    set_video_mode(mode);
    if (!is_one_bit())
        set_16_colour_palette();
}

void set_256_colour_mode() {
    use_plain_screen(vga_256_screen);
    set_video_mode(VideoMode::vga_320x200);
    load_dac_palette();
}

void set_super_vga_mode(DisplayCode card) {
    set_video_mode(static_cast<VideoMode>(card));
    // The port number differs between cards, so it is read from memory here; select_ati_bank needs
    // it before the first line is drawn.
    if (card == DisplayCode::ati)
        state.ati_extended_port = memory_read16(ati::port_number_address);
    load_dac_palette();
    state.screen = super_vga_screen;
    // This fills the `banked` side of a union, so the plain table must not be built for these
    // modes. It takes width and height from `state.screen`, which has to be set first.
    build_bank_line_table();
}

void set_vga_mode() {
    if (is_byte_per_pixel())
        set_256_colour_mode();
    else
        set_16_colour_mode(VideoMode::vga_640x480, vga_16_screen);
}

bool can_show_picture(DisplayCode code) {
    if (code == DisplayCode::cga || code == DisplayCode::hercules)
        return is_one_bit();
    if (code == DisplayCode::ega)
        return !is_byte_per_pixel();
    return code != DisplayCode::none;
}

} // namespace

bool set_display_mode(DisplayCode code) {
    if (!can_show_picture(code))
        return false;

    // clang-format off
    switch (code) {
    case DisplayCode::cga:      set_cga_mode(); break;
    case DisplayCode::hercules: set_hercules_mode(); break;
    case DisplayCode::ega:      set_16_colour_mode(VideoMode::ega_640x350, ega_screen); break;
    case DisplayCode::vga:      set_vga_mode(); break;
    // Only super-VGA codes get here, as can_show_picture has already refused `none`.
    default:                    set_super_vga_mode(code); break;
    }
    // clang-format on
    return true;
}

void restore_text_mode() {
    if (state.options.keep_graphics)
        return;
    if (state.display == DisplayCode::hercules) {
        // The BIOS does not know the card's graphics mode, so the card is put back to text through
        // its own registers before the BIOS sets its text mode.
        set_hercules_text();
        set_video_mode(VideoMode::monochrome_text);
    } else {
        set_video_mode(VideoMode::colour_text);
    }
}
