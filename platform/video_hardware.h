// The names of the video cards' memory, ports, registers and bits.
#pragma once

#include "platform/memory.h"

namespace video_segment {
constexpr uint16_t ega_vga = 0xA000;
constexpr uint16_t hercules = 0xB000;
constexpr uint16_t cga = 0xB800;
} // namespace video_segment

namespace sequencer {
constexpr uint16_t index_port = 0x3C4;
constexpr uint16_t data_port = 0x3C5;
constexpr uint8_t map_mask = 0x02;
constexpr uint8_t all_planes = 0x0F;
} // namespace sequencer

namespace graphics_controller {
constexpr uint16_t index_port = 0x3CE;
constexpr uint8_t miscellaneous = 0x06;
constexpr uint8_t window_64k = 0x04;
} // namespace graphics_controller

namespace dac {
constexpr uint16_t pixel_mask_port = 0x3C6;
constexpr uint16_t write_index_port = 0x3C8;
constexpr uint16_t data_port = 0x3C9;
constexpr uint8_t all_pixel_bits = 0xFF;
} // namespace dac

namespace miscellaneous_output {
constexpr uint16_t read_port = 0x3CC;
constexpr uint8_t colour_addressing = 0x01;
} // namespace miscellaneous_output

namespace input_status {
constexpr uint16_t colour_port = 0x3DA;
constexpr uint16_t monochrome_port = 0x3BA;
constexpr uint8_t vertical_retrace = 0x08;
} // namespace input_status

/// The bits of blue in an EGA palette register. Green's lie one place higher and red's two.
namespace ega_colour {
constexpr uint8_t primary = 0x01;   // two thirds of full intensity
constexpr uint8_t secondary = 0x08; // one third
} // namespace ega_colour

namespace hercules {
constexpr uint16_t crtc_index_port = 0x3B4;
constexpr uint16_t crtc_data_port = 0x3B5;
constexpr uint8_t crtc_registers = 12;

constexpr uint16_t mode_port = 0x3B8;
constexpr uint8_t graphics = 0x02;
constexpr uint8_t video_enable = 0x08;
constexpr uint8_t blinking_text = 0x20;

constexpr uint16_t status_port = 0x3BA;
constexpr uint8_t outside_retrace = 0x80;

constexpr uint16_t configuration_port = 0x3BF;
constexpr uint8_t text_only = 0x00;
constexpr uint8_t allow_graphics = 0x01;
} // namespace hercules

/// Behind the graphics controller's index port.
namespace paradise {
constexpr uint8_t address_offset = 0x09;
constexpr uint16_t address_offset_unit = 0x1000;
constexpr uint8_t lock = 0x0F;
constexpr uint8_t unlocked = 0x05;
} // namespace paradise

namespace ati {
/// Where the video BIOS keeps the number of the extended registers' index port.
constexpr FarPointer port_number_address{.offset = 0x0010, .segment = 0xC000};
constexpr uint8_t page_select = 0xB2;
constexpr uint8_t bank_bits = 0x1E;
} // namespace ati

/// Behind the sequencer's index port.
namespace trident {
constexpr uint8_t version = 0x0B;
constexpr uint8_t mode_control = 0x0E;
constexpr uint8_t inverted_bank_bit = 0x02;
} // namespace trident

namespace tseng {
constexpr uint16_t first_key_port = 0x3BF;
constexpr uint8_t first_key = 0x03;
constexpr uint16_t second_key_port = 0x3D8;
constexpr uint8_t second_key = 0xA0;
constexpr uint16_t segment_select_port = 0x3CD;
} // namespace tseng

namespace oak {
constexpr uint16_t index_port = 0x3DE;
constexpr uint8_t segment_select = 0x11;
} // namespace oak
