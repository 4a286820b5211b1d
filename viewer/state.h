// What the steps of the run share. It is all part of the load image; nothing is allocated.
#pragma once

#include "viewer/picture.h"

/// A super-VGA card's code is the number of its 640 by 480, 256-colour BIOS mode.
enum class DisplayCode : int16_t {
    none = -1,
    cga = 1,
    ega = 3,
    hercules = 7,
    vga = 9,
    tseng = 0x2E,
    oak = 0x53,
    trident = 0x5D,
    paradise = 0x5F,
    ati = 0x62,
};

// A flag, of either width, is all zeros or all ones.
using Flag = uint8_t;
using WordFlag = uint16_t;
constexpr Flag flag_clear = 0;
constexpr Flag flag_set = 0xFF;
constexpr WordFlag word_flag_set = 0xFFFF;

constexpr int16_t until_key = -1;

struct ViewerOptions {
    Flag keep_graphics = flag_clear;
    Flag super_vga = flag_clear;
    int16_t seconds = until_key;
    Flag fade = flag_clear;
    WordFlag key_ends_wait = flag_clear;
};

struct ScreenGeometry {
    uint16_t width;
    uint16_t height;
    uint16_t bytes_per_line;
    uint16_t segment;
};

struct BankedLineStart {
    uint16_t offset;
    uint8_t bank;
    Flag crossing; // the line runs on into the next bank
};

/// Where each screen line begins in video memory: `banked` in the super-VGA modes, else `plain`.
union LineStartTable {
    static constexpr unsigned most_lines = 480;
    BankedLineStart banked[most_lines];
    uint16_t plain[most_lines];
};

struct LineLimits {
    int16_t clip;     // bytes stored of each line or plane line: from 1 to `span`
    int16_t span;     // bytes that it decodes to
    uint16_t advance; // source bytes from this picture line to the next
};

using CurrentBank = int16_t;
using AtiExtendedPort = uint16_t;
using TickCountdown = uint16_t;
using ExitCode = uint8_t;

constexpr CurrentBank no_bank = -1;

struct ViewerState {
    DisplayCode display = DisplayCode::none;
    ViewerOptions options;
    ScreenGeometry screen{};
    LineStartTable line_starts{};
    LineLimits limits{};
    CurrentBank current_bank = no_bank;
    AtiExtendedPort ati_extended_port = 0;
    Palette fade_buffer{};

    // The tick handler writes these two.
    volatile TickCountdown tick_countdown = 0;
    volatile ExitCode exit_code = 0;
};

inline constinit ViewerState state;
