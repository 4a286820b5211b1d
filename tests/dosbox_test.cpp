// The same bytes before a judge that we did not write.

#include "tests/dosbox/dosbox.h"
#include "tests/expectations.h"

namespace {

struct Showing {
    std::string machine;
    std::string tail;
    Screen screen;
    int bits_per_pixel;
};

// Gives names such as svga_s3_4_bit/FAD; machine, depth and tail together tell apart the rows that
// share svga_s3.
void PrintTo(const Showing& showing, std::ostream* out) {
    *out << showing.machine << '_' << showing.bits_per_pixel << "_bit" << showing.tail;
}

const std::vector<Showing> showings = {
    {"cga", "", screen::cga, 1},
    {"hercules", "", screen::hercules, 1},
    {"ega", "", screen::ega, 4},
    {"svga_s3", "", screen::vga_16, 1},
    {"svga_s3", "", screen::vga_16, 4},
    {"svga_s3", "", screen::vga_256, 8},
    {"svga_s3", "/FAD", screen::vga_16, 4},
    {"svga_et4000", "/TNG", screen::super_vga, 8},
    {"svga_paradise", "/PAR", screen::super_vga, 8},
};

void expect_screen(DosBox& dosbox, const Image& expected) {
    EXPECT_THAT(dosbox.await_screen(expected), Shows(expected)) << dosbox.output();
}

// The code is read again after the wait, so a program that is still running yields an empty
// optional, which equals no number and fails the caller's comparison.
std::optional<int> await_exit(DosBox& dosbox) {
    dosbox.wait_until([&] { return dosbox.exit_code().has_value(); });
    return dosbox.exit_code();
}

class OnEveryMachine : public testing::TestWithParam<Showing> {};

} // namespace

TEST_P(OnEveryMachine, PictureIsExactUntilAKeyBecomesTheErrorlevel) {
    const auto& [machine, tail, screen, bits_per_pixel] = GetParam();
    // Twenty columns and five lines more than the screen holds, so the picture has to be cut at
    // the right and at the bottom.
    const Picture picture = noise({screen.width + 20, screen.height + 5, bits_per_pixel});
    DosBox dosbox(machine, join(picture), tail);
    expect_screen(dosbox, as_in_dosbox(picture.on_screen(screen), machine));
    // The character code of the key comes back as the exit code: q gives 113.
    dosbox.press("q");
    EXPECT_EQ(await_exit(dosbox), 'q');
}

INSTANTIATE_TEST_SUITE_P(InDosBox, OnEveryMachine, testing::ValuesIn(showings));

TEST(InDosBox, TimedWaitEndsByItself) {
    const Picture picture = noise({320, 200, 8});
    DosBox dosbox("svga_s3", join(picture), "/W03");
    expect_screen(dosbox, picture.on_screen(screen::vga_256));
    EXPECT_EQ(await_exit(dosbox), 0);
}

TEST(InDosBox, KeyCutsATimedWaitShort) {
    const Picture picture = noise({320, 200, 8});
    // Left alone, this would wait 99 seconds and end with 0, as a timed wait does above; the code
    // of '7' shows that the key ended it.
    DosBox dosbox("svga_s3", join(picture), "/W99 /KEY");
    expect_screen(dosbox, picture.on_screen(screen::vga_256));
    dosbox.press("7");
    EXPECT_EQ(await_exit(dosbox), '7');
}

TEST(InDosBox, MissingVgaDoesNotLockTheMachine) {
    // /VGA is forced on a machine without such a card, and /W00 lets the run end without a key.
    DosBox dosbox("hercules", join(small_picture(8)), "/VGA /W00");
    EXPECT_EQ(await_exit(dosbox), 0);
}
