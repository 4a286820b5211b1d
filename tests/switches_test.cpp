/*
 * Checks how the viewer reads its command tail by running it on the emulated PC and looking at
 * what it does. For the tables of tails, behaviour() condenses a run into a short phrase, so that
 * a row is just a tail and the words expected. Other tests compare the screen itself, or the
 * output and trace of a viewer without a picture.
 */
#include "tests/expectations.h"

using testing::IsEmpty;

namespace {

const std::string version_notice = "Made with Pictorel, a program of Velmarsh Inc.,\r\n"
                                   "1 Harbour Road, Velmarsh. The version\r\n"
                                   "number of the software in this picture is 1.3.\r\n";

/// What a run did, in words. The machine is an EGA, so any other mode comes from a switch.
std::string behaviour(const std::string& tail, int bits_per_pixel) {
    const Outcome pc = run(Adapter::ega, small_picture(bits_per_pixel), tail);
    std::string words = pc.output + "mode " + pc.graphics_mode;
    // There are about 18.2 ticks to a second, so whole division gives back the seconds asked for:
    // 218 ticks read as 12 s.
    if (pc.ticks_in_wait > 0)
        words += ", " + std::to_string(pc.ticks_in_wait / 18) + " s";
    // The emulated key is Enter unless a test sets another, and its character as the exit code
    // shows that the key ended the run.
    if (pc.exit_code == '\r')
        words += ", key";
    // Mode 3 is the text mode in which the EGA starts, so anything else means that it was not
    // restored.
    if (pc.mode != 3)
        words += ", stays";
    return words;
}

} // namespace

TEST(Switches, TakeFourCharactersEachInAnyCase) {
    // A switch uses up four characters, whether known or not. "/X /DIS" therefore loses the second
    // slash to the first switch, while a further space in "/X  /DIS" saves it. In "/W123" only two
    // digits fit. The row with 122 spaces puts the switch at the end of a 126-character tail.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "mode 10, key"},
        {"   ", "mode 10, key"},
        {" /vGa", "mode 12, key"},
        {"/CGA/DIS", "mode 06, key, stays"},
        {"/VGA /CGA", "mode 06, key"},
        {"/CGA /EGA", "mode 10, key"},
        {"/PARK", "mode 12, key"},
        {"/diskey", "mode 10, key, stays"},
        {"/CGAX/DIS", "mode 06, key, stays"},
        {"/X /DIS", "mode 10, key"},
        {"/X  /DIS", "mode 10, key, stays"},
        {"/?", "mode 10, key"},
        {"/?/VGA", "mode 10, key"},
        {"/VG", "mode 10, key"},
        {"/\xD6GA /\xF6GA \x0FVGA", "mode 10, key"},
        {std::string(122, ' ') + "/VGA", "mode 12, key"},
        {"/W0", "mode 10"},
        {"/W00", "mode 10"},
        {"/w12", "mode 10, 12 s"},
        {"/W99", "mode 10, 99 s"},
        {"/W123", "mode 10, 12 s"},
        {"/W5", "mode 10, 5 s"},
        {"/W5?", "mode 10, 5 s"},
        {"/W5/DIS", "mode 10, 5 s"},
        {"/W1 /W2", "mode 10, 2 s"},
        {"/W1 /Wx5", "mode 10, 1 s"},
        {"/W", "mode 10, key"},
        {"/W 5 /W: /W/", "mode 10, key"},
    };
    for (const auto& [tail, expected] : cases)
        EXPECT_EQ(behaviour(tail, 1), expected) << '"' << tail << '"';
}

TEST(Switches, SuperVgaIsOnlyForMoreThanSixteenColours) {
    // Four bits per pixel are just sixteen colours, so each of these falls back to the planar VGA
    // mode.
    for (const std::string tail : {"/PAR", "/ATI", "/TRI", "/TNG", "/OAK"})
        EXPECT_EQ(behaviour(tail, 4), "mode 12, key") << tail;
}

TEST(Switches, LastDisplaySwitchWins) {
    // Larger than 320x200 but within 640x480, so the two modes show it differently.
    const Picture picture = noise({.width = 400, .height = 220, .bits_per_pixel = 8});
    EXPECT_THAT(run(Adapter::tseng, picture, "/TNG /VGA").screen,
                Shows(picture.on_screen(screen::vga_256)));
    EXPECT_THAT(run(Adapter::tseng, picture, "/VGA /OAK /TNG").screen,
                Shows(picture.on_screen(screen::super_vga)));
}

TEST(Switches, VersionAndHelpEndTheRunEvenWithoutAPicture) {
    const std::string help = switch_list + version_notice;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/VER", version_notice}, {"/FAD /version ?", version_notice}, {"?", help}, {" x?", help},
        {"/VGA?", help},
    };
    for (const auto& [tail, expected] : cases) {
        SCOPED_TRACE(tail);
        const Outcome pc = run({.adapter = Adapter::vga, .traced = true}, bare_viewer(), tail);
        EXPECT_EQ(pc.output, expected);
        EXPECT_EQ(pc.exit_code, 0);
        // Printing and exiting are not traced, so an empty trace means that neither the video mode
        // nor the tick vector was touched.
        EXPECT_THAT(pc.trace, IsEmpty());
    }
}
