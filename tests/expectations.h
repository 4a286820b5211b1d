// What the tests share for saying what they expect.
#pragma once

#include "tests/pc/pc.h"

#include <gmock/gmock.h>

#include <algorithm>

// googletest calls this for its failure messages, which then give the size instead of the
// contents.
inline void PrintTo(const Image& image, std::ostream* out) {
    *out << "a screen of " << image.width << 'x' << image.height;
}

// The listener receives the computed difference, since the printed form of an image shows only its
// size and two unequal images may print alike.
MATCHER_P(Shows, expected, "shows the expected pixels") {
    *result_listener << difference(arg, expected);
    return arg == expected;
}

inline std::string name_of(Adapter adapter) {
    // Indexed by the numeric value of the enumerator, so the names must stay in the order of
    // Adapter. A value past the tenth name makes at() throw.
    constexpr std::array names{"monochrome", "hercules", "cga",     "ega",   "vga",
                               "paradise",   "ati",      "trident", "tseng", "oak"};
    return names.at(static_cast<size_t>(adapter));
}

inline void PrintTo(Adapter adapter, std::ostream* out) {
    *out << name_of(adapter);
}

/// A picture for tests that are not about drawing.
inline Picture small_picture(int bits_per_pixel) {
    return noise({.width = 16, .height = 2, .bits_per_pixel = bits_per_pixel});
}

// The machine is taken by value, so switching the trace on does not change the caller's.
inline Trace trace_of(Machine machine, const Picture& picture, const std::string& tail = "") {
    machine.traced = true;
    return run(machine, join(picture), tail).trace;
}

// The left operand is taken by value and returned, so a temporary or moved trace is extended in
// place; long chains of sums rely on this to avoid copying what they have gathered.
inline Trace operator+(Trace first, const Trace& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// For traces too long to print whole.
MATCHER_P(IsTrace, expected, "is the expected trace") {
    // Stops at the first pair that differs. If one trace is merely the beginning of the other, one
    // iterator is at its end, which must not be dereferenced and is reported as missing or none.
    const auto [is, should] = std::ranges::mismatch(arg, expected);
    *result_listener << "event " << is - arg.begin() << " is "
                     << (is == arg.end() ? "missing" : *is) << ", expected "
                     << (should == expected.end() ? "none" : *should);
    return arg == expected;
}

/// The port writes that load the first `entries` colours, less `darker` in every component.
inline Trace dac_block(const Palette& palette, int entries, int darker = 0) {
    // The mask register is written once, then each colour sets its index and sends three
    // components. The DAC takes 6 bits, hence the division by 4: a component of 200 made 100
    // darker becomes 100 / 4 = 25. The lower limit of 0 keeps dark components from going negative
    // during a fade.
    Trace writes{"3C6=FF"};
    for (int index = 0; index < entries; ++index) {
        writes.push_back("3C8=" + hex(index));
        const auto [red, green, blue] = palette[index];
        for (const int component : {red, green, blue})
            writes.push_back("3C9=" + hex(std::max(component - darker, 0) / 4));
    }
    return writes;
}

inline const std::string switch_list =
    "       Command line display overrides:\r\n"
    "       /CGA - CGA card\r\n"
    "       /EGA - EGA card\r\n"
    "       /VGA - VGA and super VGA cards\r\n"
    "       /HER - Hercules monochrome card\r\n"
    "       /PAR - Paradise super VGA 640 by 480 - 512K or better\r\n"
    "       /OAK - Oak Technologies super VGA 640 by 480 - 512K or better\r\n"
    "       /ATI - ATI super VGA 640 by 480 - 512K or better\r\n"
    "       /TRI - Trident 8900 super VGA 640 by 480 - 512K or better\r\n"
    "       /TNG - Tseng Labs 4000 super VGA 640 by 480 - 512K or better\r\n"
    "       /VER - Displays version information\r\n"
    "       /DIS - Disables return to text mode\r\n"
    "       /Wnn - Wait nn seconds (00-99) and then exit\r\n"
    "       /KEY - Allows /Wnn switch to be interrupted by a keypress\r\n"
    "       /FAD - Fade in and out (VGA only)\r\n";
