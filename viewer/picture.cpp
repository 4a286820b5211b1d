#include "viewer/picture.h"

#include "platform/program.h"

namespace {

// The linker script lays this into the picture fields; it has no way to spell a text itself.
[[gnu::used, gnu::section(".creator_text")]] constexpr decltype(picture.creator_text) creator_text =
    "PRL/Windows 1.1a";

} // namespace

uint16_t line_bytes() {
    return is_planar() ? (picture.width + 7) / 8 : picture.bytes_per_line;
}

bool is_valid_picture() {
    const uint16_t bytes = line_bytes();
    return picture.height >= 1 && picture.bits_per_pixel >= 1 && picture.bits_per_pixel <= 8 &&
           bytes >= 1 && bytes <= INT16_MAX;
}

void locate_picture() {
    const unsigned paragraphs = (image_offset(code_end) + paragraph_size - 1U) / paragraph_size;
    picture.payload_offset = paragraphs * paragraph_size + stack_size;
}
