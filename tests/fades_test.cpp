/*
 * Checks fading in and out by comparing port traces with computed ones. One helper cuts away what
 * precedes the fade in and drops the polling of the status port; the other builds 256 steps, each
 * a retrace test followed by a block of colours. Further tests look at the palette in force while
 * drawing and at displays where the switch must change nothing.
 */
#include "tests/expectations.h"

namespace {

const Trace retrace_test{"cli", "in 3CC", "sti"};

/// From the first step of the fade in, without the status reads, whose number varies.
Trace after_drawing(Trace trace) {
    std::erase(trace, "in 3DA");
    // The base of the reverse iterator points just behind the last store; the first cli from there
    // on opens the first retrace test.
    const auto last_store = std::find(trace.rbegin(), trace.rend(), "store").base();
    return {std::find(last_store, trace.end(), "cli"), trace.end()};
}

// With 255 and -1 the steps subtract 255 down to 0, so the colours rise; with 0 and +1 they fall.
// Only the entries that the depth can address are expected, for example 64 for 6 bits.
Trace fade(const Picture& picture, int first_amount, int change) {
    Trace steps;
    for (int step = 0; step < 256; ++step) {
        steps =
            std::move(steps) + retrace_test +
            dac_block(picture.palette, 1 << picture.bits_per_pixel, first_amount + step * change);
    }
    return steps;
}

} // namespace

TEST(Fades, RiseFromBlackAndFallBackByOneInEachOf256Steps) {
    const std::vector<std::pair<int, std::string>> cases = {
        {2, "/FAD"}, {4, "/FAD"}, {6, "/FAD"}, {8, "/FAD/TNG"}};
    for (const auto& [depth, tail] : cases) {
        Picture picture = small_picture(depth);
        picture.palette[1] = white;
        const Trace expected =
            fade(picture, 255, -1) + Trace{"read key"} + fade(picture, 0, +1) + Trace{"mode 03"};
        EXPECT_THAT(after_drawing(trace_of({Adapter::tseng}, picture, tail)), IsTrace(expected))
            << depth << " bits";
    }
}

TEST(Fades, PictureIsDrawnUnderBlack) {
    const Trace trace = trace_of({Adapter::vga}, small_picture(8), "/FAD");
    // Up to the first store, the only DAC load expected is 256 black entries.
    EXPECT_THAT(Trace(std::ranges::find(trace, "3C6=FF"), std::ranges::find(trace, "store")),
                IsTrace(dac_block({}, 256)));
}

TEST(Fades, NoneWithoutADacOrForOneBit) {
    const std::vector<std::pair<Adapter, int>> cases = {
        {Adapter::ega, 4}, {Adapter::vga, 1}, {Adapter::cga, 1}, {Adapter::hercules, 1}};
    for (const auto& [adapter, depth] : cases) {
        // The reference is the same run without the switch.
        EXPECT_THAT(trace_of({adapter}, small_picture(depth), "/FAD"),
                    IsTrace(trace_of({adapter}, small_picture(depth))))
            << name_of(adapter);
    }
}
