/*
 * Draws pictures of noise on emulated machines and compares the screen with the picture as cut to
 * that screen. The shared helper draws a shape once coded and once raw, and also counts the bytes
 * stored, so that work outside the visible part or done twice is noticed. The tests choose shapes
 * at the limits: screen edges, bank ends, the longest lines and the greatest height. The last ones
 * feed hand-made codes or follow the port writes instead.
 */
#include "tests/expectations.h"

namespace {

struct Display {
    std::string name;
    Adapter adapter;
    std::string tail;
    Screen screen;
    std::vector<int> depths;
};

void PrintTo(const Display& display, std::ostream* out) {
    *out << display.name;
}

const std::vector<Display> displays = {
    {"cga", Adapter::cga, "", screen::cga, {1}},
    {"hercules", Adapter::hercules, "", screen::hercules, {1}},
    {"ega", Adapter::ega, "", screen::ega, {1, 2, 3, 4}},
    {"vga_16", Adapter::vga, "", screen::vga_16, {1, 2, 3, 4}},
    {"vga_256", Adapter::vga, "", screen::vga_256, {5, 6, 7, 8}},
    {"paradise", Adapter::paradise, "/PAR", screen::super_vga, {8}},
    {"ati", Adapter::ati, "/ATI", screen::super_vga, {8}},
    {"trident", Adapter::trident, "/TRI", screen::super_vga, {8}},
    {"tseng", Adapter::tseng, "/TNG", screen::super_vga, {8}},
    {"oak", Adapter::oak, "/OAK", screen::super_vga, {5, 8}},
};

// Above 4 bits a pixel takes a whole byte; up to 4 bits, each plane takes one bit per pixel,
// rounded up to whole bytes. Nine pixels at 4 bits need (9 + 7) / 8 * 4 = 8 bytes a line.
uint64_t visible_bytes(Shape shape, Screen screen) {
    const int width = std::min(shape.width, screen.width);
    const int line = shape.bits_per_pixel > 4 ? width : (width + 7) / 8 * shape.bits_per_pixel;
    return line * std::min(shape.height, screen.height);
}

/// Draws noise, both coded and raw.
void expect_drawn(Adapter adapter, const std::string& tail, Screen screen, Shape shape) {
    for (const bool coded : {true, false}) {
        SCOPED_TRACE(testing::Message() << shape.width << 'x' << shape.height << 'x'
                                        << shape.bits_per_pixel << (coded ? " coded" : " raw"));
        // The shape is the helper's own copy, so setting the flag here leaves the caller's
        // untouched.
        shape.coded = coded;
        const Picture picture = noise(shape);
        const Outcome pc = run(adapter, picture, tail);
        EXPECT_THAT(pc.screen, Shows(picture.on_screen(screen)));
        EXPECT_EQ(pc.bytes_drawn, visible_bytes(shape, screen)) << "each byte is stored once";
    }
}

class OnEveryDisplay : public testing::TestWithParam<Display> {};

} // namespace

TEST_P(OnEveryDisplay, PictureStandsInTheCornerAndIsCutAtTheEdges) {
    const auto& [name, adapter, tail, screen, depths] = GetParam();
    for (const int depth : depths) {
        expect_drawn(adapter, tail, screen, {screen.width, screen.height, depth});
        expect_drawn(adapter, tail, screen, {screen.width + 77, screen.height + 9, depth});
        // Fifteen pixels less makes a line of a 640-pixel planar mode end inside a byte: 625
        // pixels are 78 bytes and one pixel.
        expect_drawn(adapter, tail, screen, {screen.width - 15, screen.height - 45, depth});
        expect_drawn(adapter, tail, screen, {1, 1, depth});
    }
}

INSTANTIATE_TEST_SUITE_P(Drawing, OnEveryDisplay, testing::ValuesIn(displays));

TEST(Drawing, LineMayEndJustBeforeAtOrAfterTheEndOfABank) {
    // Line 102 begins 256 bytes before the end of the first bank.
    for (const int width : {255, 256, 257})
        expect_drawn(Adapter::tseng, "/TNG", screen::super_vga, {width, 105, 8});
}

TEST(Drawing, LongestValidLinesAreShown) {
    // One byte more per line, 32768, is refused as invalid in the file tests.
    expect_drawn(Adapter::vga, "", screen::vga_256, {32767, 1, 8});
    expect_drawn(Adapter::vga, "", screen::vga_256, {24000, 6, 8});
    // Planar lines are measured per plane: 65535 pixels round up to 8192 bytes, or 24576 for the
    // three planes.
    expect_drawn(Adapter::vga, "", screen::vga_16, {65535, 4, 3});
}

TEST(Drawing, TallestValidPictureIsShown) {
    expect_drawn(Adapter::cga, "", screen::cga, {8, 65535, 1});
}

TEST(Drawing, RunPastTheEndOfItsLineIsNotCarriedOver) {
    Picture picture = noise({.width = 4, .height = 2, .bits_per_pixel = 8});
    picture.pixels = {2, 9, 9, 9, 5, 0xC7, 7, 7};
    // After the literal 2, C5 09 is a run of five nines: three fill the first line of four and two
    // are dropped. The second line then starts with the literal 5, C1 C7 writes a single C7 that
    // would otherwise read as a count, and FF 07 offers 63 sevens for the last two places.
    const Bytes codes = {0x02, 0xC5, 0x09, 0x05, 0xC1, 0xC7, 0xFF, 0x07};
    EXPECT_THAT(run({Adapter::vga}, join({4, 2, 4, 8}, picture.palette, codes)).screen,
                Shows(picture.on_screen(screen::vga_256)));
}

TEST(Drawing, RunsOfNothingStillEndTheirLines) {
    // More than a segment of them, so that a reader that wraps never finds anything else.
    const Bytes file = join({700, 110, 700, 8}, {}, Bytes(300'000, 0xC0));
    // An upper bound, because empty runs supply no pixels and nothing is said here about what is
    // stored for them. A program that kept reading for ever would fail on the emulator's
    // instruction limit.
    EXPECT_LE(run({Adapter::tseng}, file, "/TNG").bytes_drawn, 640U * 110);
}

TEST(Drawing, PlanesAreSelectedInOrderAndThenAllTogether) {
    // Eight pixels are one byte per plane, so each mask (1, 2, 4) is followed by one store. The
    // final mask 0F opens all four planes again; otherwise later writes would reach only the
    // third.
    const Trace trace = trace_of({Adapter::ega}, noise({8, 1, 3}));
    EXPECT_EQ(Trace(std::ranges::find(trace, "3C4=02"), std::ranges::find(trace, "read key")),
              (Trace{"3C4=02", "3C5=01", "store", "3C4=02", "3C5=02", "store", "3C4=02", "3C5=04",
                     "store", "3C4=02", "3C5=0F"}));
}
