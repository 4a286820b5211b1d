#include "viewer/switches.h"

#include "platform/dos.h"
#include "viewer/state.h"
#include "viewer/texts.h"

namespace {

/// Every switch takes this many characters of the command tail, recognised or not.
constexpr int switch_length = 4;

/// The characters of a switch, in capitals.
struct Switch {
    char characters[switch_length];
};

/// Four characters fit one number, and numbers can be the cases of a `switch`.
constexpr uint32_t spelled(const char* characters) {
    uint32_t number = 0;
    for (int i = 0; i < switch_length; ++i)
        number = number << 8 | static_cast<uint8_t>(characters[i]);
    return number;
}

char to_upper(char character) {
    return character >= 'a' && character <= 'z' ? character - ('a' - 'A') : character;
}

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

/// Near the end of the tail this takes in the closing carriage return, which matches nothing.
Switch read_switch(FarPointer position) {
    Switch text;
    for (char& character : text.characters) {
        character = to_upper(memory_read8(position));
        ++position.offset;
    }
    return text;
}

[[noreturn]] void exit_with_version_notice() {
    print_text(text::version_notice);
    exit_program(0);
}

void choose_display(DisplayCode code) {
    state.display = code;
    state.options.super_vga = flag_clear;
}

/// The cards' own modes have 256 colours; a picture that needs no more than 16 gets plain VGA.
void choose_super_vga(DisplayCode code) {
    if (is_byte_per_pixel()) {
        state.display = code;
        state.options.super_vga = flag_set;
    } else {
        state.display = DisplayCode::vga;
    }
}

void choose_seconds(char first, char second) {
    if (!is_digit(first))
        return;
    state.options.seconds = first - '0';
    if (is_digit(second))
        state.options.seconds = state.options.seconds * 10 + (second - '0');
}

void apply_switch(Switch text) {
    // clang-format off
    switch (spelled(text.characters)) {
    case spelled("/CGA"): choose_display(DisplayCode::cga); break;
    case spelled("/EGA"): choose_display(DisplayCode::ega); break;
    case spelled("/VGA"): choose_display(DisplayCode::vga); break;
    case spelled("/HER"): choose_display(DisplayCode::hercules); break;
    case spelled("/PAR"): choose_super_vga(DisplayCode::paradise); break;
    case spelled("/ATI"): choose_super_vga(DisplayCode::ati); break;
    case spelled("/TRI"): choose_super_vga(DisplayCode::trident); break;
    case spelled("/TNG"): choose_super_vga(DisplayCode::tseng); break;
    case spelled("/OAK"): choose_super_vga(DisplayCode::oak); break;
    case spelled("/DIS"): state.options.keep_graphics = flag_set; break;
    case spelled("/KEY"): state.options.key_ends_wait = word_flag_set; break;
    case spelled("/FAD"): state.options.fade = flag_set; break;
    case spelled("/VER"): exit_with_version_notice();
    default:
        if (text.characters[1] == 'W')
            choose_seconds(text.characters[2], text.characters[3]);
    }
    // clang-format on
}

} // namespace

void parse_switches() {
    FarPointer position{.offset = command_tail_offset, .segment = get_psp_segment()};
    const uint8_t count = memory_read8(position);
    ++position.offset;

    for (const uint16_t end = position.offset + count; position.offset < end;) {
        const char character = memory_read8(position);
        if (character == '?') {
            print_text(text::switch_list);
            exit_with_version_notice();
        } else if (character == '/') {
            apply_switch(read_switch(position));
            position.offset += switch_length;
        } else {
            ++position.offset;
        }
    }
}
