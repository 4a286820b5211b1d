/*
 * Covers the choice of a display and the way into and out of graphics. Refused pictures must leave
 * the trace empty, while accepted ones must end in text mode unless /DIS keeps them on the screen.
 * For the Hercules card, which is programmed through its ports, the exact order of writes and the
 * bytes stored are compared.
 */
#include "tests/expectations.h"

using testing::IsEmpty;

namespace {

// Each CRTC register takes two writes, its number to 3B4 and its value to 3B5; the position in the
// list is the register number.
Trace crtc_writes(const Bytes& values) {
    Trace writes;
    for (size_t index = 0; index < values.size(); ++index)
        writes = writes + Trace{"3B4=" + hex(index), "3B5=" + hex(values[index])};
    return writes;
}

} // namespace

TEST(Modes, DisplayThatCannotShowThePictureIsLeftUntouched) {
    // In the last case the switches disagree: 8 bits would suit /TNG but not /EGA, and the picture
    // is refused.
    const std::vector<std::pair<std::string, int>> cases = {
        {"/CGA", 2}, {"/CGA", 8}, {"/HER", 2}, {"/HER", 4}, {"/EGA", 5}, {"/TNG /EGA", 8}};
    for (const auto& [tail, depth] : cases) {
        SCOPED_TRACE(tail);
        const Outcome pc =
            run({.adapter = Adapter::vga, .traced = true}, join(small_picture(depth)), tail);
        EXPECT_EQ(pc.output, "Inappropriate video card.\r\n");
        EXPECT_EQ(pc.exit_code, 2);
        EXPECT_THAT(pc.trace, IsEmpty());
    }
}

TEST(Modes, RunEndsInColourTextWhateverModeItStartedIn) {
    const Outcome pc = run({.adapter = Adapter::vga, .start_mode = 7}, join(small_picture(4)));
    EXPECT_EQ(pc.mode, 3);
    EXPECT_EQ(pc.output, "");
}

TEST(Modes, DisLeavesThePictureOnTheScreen) {
    const Picture picture = small_picture(1);
    EXPECT_THAT(run(Adapter::vga, picture, "/DIS").screen_left,
                Shows(picture.on_screen(screen::vga_16)));
    EXPECT_THAT(run(Adapter::hercules, picture, "/DIS").screen_left,
                Shows(picture.on_screen(screen::hercules)));
}

TEST(Modes, HerculesIsProgrammedDirectlyWithItsVideoOff) {
    // 3BF=01 permits graphics and 3B8=02 selects them with the video still off; 0A adds the video
    // bit once memory has been filled. Register 1 gives 2Dh = 45 characters of 16 pixels, or 720,
    // and registers 6 and 9 give 57h = 87 rows of 4 lines, or 348.
    const Trace graphics =
        Trace{"3BF=01", "3B8=02", "cli"} +
        crtc_writes({0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03, 0x00, 0x00}) +
        Trace{"store", "3B8=0A", "sti"};
    // The way back keeps the same order: video off (20), registers, blanks, video on (28).
    const Trace text =
        Trace{"3BF=00", "3B8=20", "cli"} +
        crtc_writes({0x61, 0x50, 0x52, 0x0F, 0x19, 0x06, 0x19, 0x19, 0x02, 0x0D, 0x0B, 0x0C}) +
        Trace{"store", "3B8=28", "sti", "mode 07"};
    EXPECT_EQ(trace_of({Adapter::hercules}, small_picture(1), "/HER"),
              (graphics + Trace{"store", "read key"} + text));
}

TEST(Modes, HerculesIsFilledWithDarkPixelsAndAtTheEndWithBlanks) {
    const Bytes line{0x81};
    // The 8000h zeros fill the whole window from B0000 to B8000. After the single picture byte
    // come 2000h words, each a blank with attribute 07.
    Bytes expected(0x8000, 0x00);
    expected.push_back(line[0]);
    for (int word = 0; word < 0x2000; ++word)
        expected.insert(expected.end(), {' ', 0x07});
    EXPECT_EQ(
        run({.adapter = Adapter::hercules, .traced = true}, join({8, 1, 1, 1}, {}, line)).stored,
        expected);
}
