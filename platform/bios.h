// The services of the video, keyboard and clock BIOS.
#pragma once

#include "platform/service.h"

namespace video_function {
constexpr uint8_t set_mode = 0x00;
constexpr uint8_t get_mode = 0x0F;
constexpr uint16_t set_palette_register = function(0x10, 0x00);
constexpr uint16_t set_dac_register = function(0x10, 0x10);
constexpr uint8_t alternate_select = 0x12;
constexpr uint8_t get_functionality = 0x1B;
} // namespace video_function

namespace keyboard_function {
constexpr uint8_t read = 0x00;
constexpr uint8_t peek = 0x01;
} // namespace keyboard_function

namespace clock_function {
constexpr uint8_t get_ticks = 0x00;
} // namespace clock_function

enum class VideoMode : uint8_t {
    colour_text = 0x03,
    cga_640x200 = 0x06,
    monochrome_text = 0x07,
    ega_640x350 = 0x10,
    vga_640x480 = 0x12,
    vga_320x200 = 0x13,
};

/// Also clears the screen. A mode that the card lacks goes unnoticed.
inline void set_video_mode(VideoMode mode) {
    call<Service::video>(function(video_function::set_mode, static_cast<uint8_t>(mode)));
}

inline VideoMode get_video_mode() {
    return VideoMode{low_byte(call<Service::video>(function(video_function::get_mode)).ax)};
}

inline void set_palette_register(uint8_t index, uint8_t value) {
    asm volatile("pushal; int %0; popal; nop"
                 :
                 : "N"(Service::video), "a"(video_function::set_palette_register),
                   "b"(make_word(value, index)));
}

inline void set_dac_register(uint16_t index, uint8_t red, uint8_t green, uint8_t blue) {
    asm volatile("pushal; int %0; popal; nop"
                 :
                 : "N"(Service::video), "a"(video_function::set_dac_register), "b"(index),
                   "d"(make_word(red, 0)), "c"(make_word(green, blue)));
}

using FunctionalityBuffer = uint8_t[64];

/// Whether the BIOS knows this call, as only a VGA's does.
inline bool get_functionality_info(FunctionalityBuffer& buffer) {
    uint16_t ax = function(video_function::get_functionality);
    uint16_t bx = 0;
    uint8_t* di = buffer;
    asm volatile("int %3"
                 : "+a"(ax), "+b"(bx), "+D"(di)
                 : "N"(Service::video)
                 : "ecx", "edx", "esi", "ebp", "memory");
    return low_byte(ax) == video_function::get_functionality;
}

struct EgaInfo {
    bool present;
    uint8_t switches; // the setting of the card's four switches, which names its display
};

/// An EGA's BIOS replaces BL with its memory size, 0 to 3. Older ones leave it alone.
inline EgaInfo get_ega_info() {
    constexpr uint8_t get_configuration = 0x10;
    uint16_t ax = function(video_function::alternate_select);
    uint16_t bx = get_configuration;
    uint16_t cx;
    asm volatile("int %3"
                 : "+a"(ax), "+b"(bx), "=c"(cx)
                 : "N"(Service::video)
                 : "edx", "esi", "edi", "ebp");
    return {.present = low_byte(bx) <= 3, .switches = low_byte(cx & 0x0F)};
}

/// Waits for a key and takes it from the buffer. Gives its character, or 0 if it has none.
inline uint8_t read_key() {
    return low_byte(call<Service::keyboard>(function(keyboard_function::read)).ax);
}

struct WaitingKey {
    bool present;
    uint8_t character;
};

/// Returns at once, and leaves the key in the buffer.
inline WaitingKey peek_key() {
    uint16_t ax = function(keyboard_function::peek);
    bool present;
    asm volatile("int %2"
                 : "+a"(ax), "=@ccnz"(present)
                 : "N"(Service::keyboard)
                 : "ebx", "ecx", "edx", "esi", "edi", "ebp", "memory");
    return {.present = present, .character = low_byte(ax)};
}

/// Timer ticks since midnight.
inline uint32_t get_tick_count() {
    const Reply reply = call<Service::clock>(function(clock_function::get_ticks));
    return uint32_t{reply.cx} << 16 | reply.dx;
}
