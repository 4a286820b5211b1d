#include "viewer/drawing.h"

#include "platform/program.h"
#include "platform/video_hardware.h"
#include "viewer/lines.h"

namespace {

void set_line_limits() {
    const uint16_t span = line_bytes();
    const uint16_t screen_bytes = state.screen.bytes_per_line;
    state.limits.span = span;
    state.limits.clip = span < screen_bytes ? span : screen_bytes;
    state.limits.advance = is_planar() ? span * picture.bits_per_pixel : span;
}

/// The plane lines follow one another in the picture and go to the same bytes of the screen.
void put_planes(FarPointer source, uint16_t destination) {
    const unsigned colours = colour_count();
    for (unsigned mask = 1; mask < colours; mask <<= 1) {
        select_plane(mask);
        source = put_line(source, destination);
    }
    select_plane(sequencer::all_planes);
}

void draw_line(FarPointer source, unsigned y) {
    if (is_run_length_coded())
        state.limits.advance = 0; // the decoders count it up

    if (state.options.super_vga)
        put_line_banked(source, state.line_starts.banked[y]);
    else if (is_planar())
        put_planes(source, state.line_starts.plain[y]);
    else
        put_line(source, state.line_starts.plain[y]);
}

/// Moves whole paragraphs from the offset into the segment, so that the picture may be larger than
/// a segment although each line is read within one.
FarPointer next_line(FarPointer source) {
    source.segment += source.offset / paragraph_size;
    source.offset = source.offset % paragraph_size + state.limits.advance;
    return source;
}

} // namespace

void draw_picture() {
    set_line_limits();
    FarPointer source{.offset = picture.payload_offset, .segment = program_segment()};
    for (unsigned y = 0; y < picture.height && y < state.screen.height; ++y) {
        draw_line(source, y);
        source = next_line(source);
    }
}
