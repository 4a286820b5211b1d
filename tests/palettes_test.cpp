/*
 * Compares the colours sent to the hardware with values worked out from the picture's palette. EGA
 * and 16-colour VGA pictures go through the BIOS, and there the beginning of the trace is
 * compared; for 256 colours the entire run is, including the wait for the retrace. A last case
 * runs the VGA path where no status port answers.
 */
#include "tests/expectations.h"

TEST(Palettes, EgaLevelsChangeJustAboveTheirThresholds) {
    // Each component falls into one of four levels, changing at 34h, 78h and BCh. For red these
    // give 00, 20, 04 and 24; green uses 10 and 02, blue 08 and 01. So A8 54 00 is red 04 plus
    // green 10, or 14h.
    const std::vector<std::pair<Rgb, int>> colours = {
        {{0x00, 0x00, 0x00}, 0x00}, {{0x33, 0x33, 0x33}, 0x00}, {{0x34, 0x00, 0x00}, 0x20},
        {{0x00, 0x34, 0x00}, 0x10}, {{0x00, 0x00, 0x34}, 0x08}, {{0x77, 0x77, 0x77}, 0x38},
        {{0x78, 0x00, 0x00}, 0x04}, {{0x00, 0x78, 0x00}, 0x02}, {{0x00, 0x00, 0x78}, 0x01},
        {{0xBB, 0xBB, 0xBB}, 0x07}, {{0xBC, 0x00, 0x00}, 0x24}, {{0x00, 0xBC, 0x00}, 0x12},
        {{0x00, 0x00, 0xBC}, 0x09}, {{0xA8, 0x54, 0x00}, 0x14}, {{0x54, 0xFF, 0xFF}, 0x3B},
        {{0xFF, 0xFF, 0xFF}, 0x3F}};
    Picture picture = small_picture(2);
    Trace expected{"mode 10"};
    for (size_t index = 0; index < colours.size(); ++index) {
        // Sixteen entries are filled although 2 bits address four, because all sixteen registers
        // are loaded.
        picture.palette[index] = colours[index].first;
        expected.push_back("palette " + hex(index) + '=' + hex(colours[index].second));
    }
    Trace trace = trace_of({Adapter::ega}, picture, "/EGA");
    // Cuts off the drawing that follows. A trace that is too short is padded with empty events and
    // so still fails.
    trace.resize(expected.size());
    EXPECT_EQ(trace, expected);
}

TEST(Palettes, SixteenVgaColoursGoThroughTheBiosDacFirst) {
    const Picture picture = small_picture(2);
    for (const bool fade : {false, true}) {
        Trace expected{"mode 12"};
        for (int index = 0; index < 16; ++index) {
            // With a fade the picture starts under black, yet the registers below still point each
            // colour at the DAC entry of the same number.
            const auto [red, green, blue] = fade ? black : picture.palette[index];
            expected.push_back("dac " + hex(index) + '=' + hex(red / 4) + hex(green / 4) +
                               hex(blue / 4));
        }
        for (int index = 0; index < 16; ++index)
            expected.push_back("palette " + hex(index) + '=' + hex(index));

        Trace trace = trace_of({Adapter::vga}, picture, fade ? "/VGA/FAD" : "/VGA");
        trace.resize(expected.size());
        EXPECT_EQ(trace, expected);
    }
}

TEST(Palettes, WholeDacIsLoadedOnceTheRetraceIsOver) {
    const Picture picture = small_picture(5);
    for (const bool monochrome : {false, true}) {
        // Bit 0 of 3CC tells whether the status port is at 3DA or 3BA. Four reads of it must come
        // before the first DAC write, and 256 entries are loaded although 5 bits address 32.
        const Trace expected =
            Trace{"mode 13", "cli", "in 3CC"} + Trace(4, monochrome ? "in 3BA" : "in 3DA") +
            Trace{"sti"} + dac_block(picture.palette, 256) + Trace{"store", "read key", "mode 03"};
        const Machine machine{.adapter = Adapter::vga, .monochrome_addressing = monochrome};
        EXPECT_THAT(trace_of(machine, picture, "/VGA"), IsTrace(expected));
    }
}

TEST(Palettes, MissingStatusPortDoesNotLockTheMachine) {
    const Trace trace = trace_of({Adapter::hercules}, small_picture(8), "/VGA");
    // The wait gives up after 65536 reads; the final mode 03 shows that the run went on to its
    // end.
    EXPECT_EQ(std::ranges::count(trace, "in 3DA"), 65536);
    EXPECT_EQ(trace.back(), "mode 03");
}
