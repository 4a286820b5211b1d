// Joins a test card to the viewer and shows it in DOSBox. The arguments are the viewer's switches.

#include "tests/dosbox/dosbox.h"

#include <algorithm>
#include <iostream>
#include <png.h>
#include <thread>

namespace {

/// A machine and a test card to suit a display switch.
struct Setting {
    std::string_view display_switch;
    const char* machine; // null if DOSBox has no such card
    Screen screen;
    int bits_per_pixel;
};

constexpr std::array<Setting, 10> settings{{
    {"", "svga_s3", screen::vga_16, 4},
    {"/CGA", "cga", screen::cga, 1},
    {"/HER", "hercules", screen::hercules, 1},
    {"/EGA", "ega", screen::ega, 4},
    {"/VGA", "svga_s3", screen::vga_256, 8},
    {"/TNG", "svga_et4000", screen::super_vga, 8},
    {"/PAR", "svga_paradise", screen::super_vga, 8},
    {"/ATI", nullptr, {}, 0},
    {"/TRI", nullptr, {}, 0},
    {"/OAK", nullptr, {}, 0},
}};

/// As in the viewer, the last display switch wins.
Setting choose_setting(std::string tail) {
    std::ranges::transform(tail, tail.begin(), [](unsigned char c) { return std::toupper(c); });
    Setting chosen = settings[0];
    for (size_t at = 0; at < tail.size(); ++at)
        for (const Setting& setting : settings)
            if (tail.compare(at, 4, setting.display_switch) == 0)
                chosen = setting;
    if (chosen.machine == nullptr)
        throw std::runtime_error("DOSBox has no card for " + std::string(chosen.display_switch));
    return chosen;
}

bool has_display() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

void write_png(const Image& image, const char* path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&png, path, 0, image.pixels.data(), 0, nullptr) == 0)
        throw std::runtime_error(png.message);
}

void show_in_window(const Setting& setting, const Picture& card, const std::string& tail) {
    DosBox dosbox(setting.machine, join(card), tail, DosBox::Where::window);
    dosbox.wait_until([&] { return dosbox.exit_code().has_value(); }, std::chrono::days(365));
    std::cout << dosbox.output() << "Exit code " << *dosbox.exit_code() << '\n';
}

/// Takes the screen once the card is on it or, failing that, a moment after the viewer has ended.
void show_in_png(const Setting& setting, const Picture& card, const std::string& tail) {
    DosBox dosbox(setting.machine, join(card), tail);
    const Image expected = as_in_dosbox(card.on_screen(setting.screen), setting.machine);
    Image seen = dosbox.await_screen(expected);
    if (seen != expected) {
        if (!dosbox.exit_code())
            throw std::runtime_error("The test card did not appear.");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        seen = dosbox.screenshot(expected.width, expected.height);
    }

    write_png(seen, DEMO_PNG);
    std::cout << dosbox.output() << DEMO_PNG << '\n';
}

} // namespace

int main(int argc, char** argv) try {
    std::string tail;
    for (int i = 1; i < argc; ++i)
        tail += std::string(argv[i]) + ' ';

    const Setting setting = choose_setting(tail);
    const Picture card =
        test_card({setting.screen.width, setting.screen.height, setting.bits_per_pixel});
    if (has_display())
        show_in_window(setting, card, tail);
    else
        show_in_png(setting, card, tail);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
