// An emulated PC: libx86emu's processor, with just enough DOS, BIOS and video hardware around it.
#pragma once

#include "tests/fixtures/joiner.h"

#include <optional>

enum class Adapter { monochrome, hercules, cga, ega, vga, paradise, ati, trident, tseng, oak };

struct Key {
    uint8_t character = '\r';
    /// Pressed once this many ticks of a timed wait have gone by. Without it, pressed only when the
    /// program waits for a key.
    std::optional<int> after_ticks{};
};

/// One tick out of turn, which may even interrupt the handler of another.
struct StrayTick {
    uint64_t instruction; // counted from the hook
    bool on_foreign_stack;
};

struct Machine {
    Adapter adapter;
    std::optional<uint8_t> start_mode{}; // else the adapter's text mode
    uint8_t ega_switches = 9;
    bool ram_at_a000 = false;
    bool monochrome_addressing = false; // of a VGA's status port
    Key key{};
    uint64_t instructions_per_tick = 1009;
    std::optional<StrayTick> stray_tick{};
    bool traced = false;
};

using Trace = std::vector<std::string>;

struct Outcome {
    int exit_code = -1;
    std::string output;
    Image screen;      // when the wait began; empty if there was none
    Image screen_left; // at the exit; empty in a text mode
    uint8_t mode = 0;  // as the BIOS knows it at the exit
    /// The graphics mode that the program asked for, whether or not the card has it: the BIOS's
    /// number in hex, or "Hercules". Empty if none.
    std::string graphics_mode;
    bool key_in_buffer = false;
    int ticks_in_wait = 0;

    /// If asked for: port accesses, interrupt flag changes and DOS and BIOS calls, in order, with
    /// one "store" for each stretch of video memory writes.
    Trace trace;
    Bytes stored; // the bytes of those writes

    uint64_t instructions = 0; // a repeated string instruction counts once
    uint64_t instructions_in_wait = 0;
    uint64_t bytes_drawn = 0;
    int deepest_stack = 0;
};

/// Loads `file` as DOS would and runs it to its exit. Throws if the program faults or never ends;
/// writes anywhere but to its variables, its stack and the video memory of its mode; takes too much
/// stack; disturbs code that a tick interrupts; or exits with the tick hooked or interrupts off.
Outcome run(const Machine& machine, const Bytes& file, const std::string& tail = "");

inline Outcome run(Adapter adapter, const Picture& picture, const std::string& tail = "") {
    return run({.adapter = adapter}, join(picture), tail);
}

/// In capitals, as the trace has its numbers.
std::string hex(unsigned value, int digits = 2);
