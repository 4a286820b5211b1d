// The picture that was joined to the viewer. docs/file-format.md describes it in full.
#pragma once

#include <stdint.h>

struct [[gnu::packed]] PictureHeader {
    uint16_t fixed_words[3];
    uint16_t payload_offset; // where in the load image the picture's lines begin
    uint16_t width;
    uint16_t height;
    uint16_t bytes_per_line; // not used for bit planes
    int16_t bits_per_pixel;
    uint16_t compression;
    uint8_t reserved[8];
    char creator_text[25];
};
static_assert(sizeof(PictureHeader) == 0x33);

/// Red, green and blue, each from 0 to 255.
using Colour = uint8_t[3];
constexpr unsigned palette_entries = 256;
using Palette = Colour[palette_entries];

// The linker script places these two, and a picture program fills them in.
extern "C" PictureHeader picture;
extern "C" const Palette palette;

// By its depth a picture is of exactly one of three kinds.

inline bool is_one_bit() {
    return picture.bits_per_pixel == 1;
}

inline bool is_byte_per_pixel() {
    return picture.bits_per_pixel > 4;
}

inline bool is_planar() {
    return !is_one_bit() && !is_byte_per_pixel();
}

/// How many palette entries its pixels can reach.
inline unsigned colour_count() {
    return 1U << picture.bits_per_pixel;
}

inline bool is_run_length_coded() {
    constexpr uint16_t run_length = 2; // any other value means raw lines
    return picture.compression == run_length;
}

/// The decoded bytes of one line or, in a planar picture, of one plane line.
uint16_t line_bytes();

/// Whether the fields describe a picture at all. Those of the bare viewer do not.
bool is_valid_picture();

/// Works out `payload_offset`: the lines follow the code and the stack, at a paragraph boundary.
void locate_picture();
