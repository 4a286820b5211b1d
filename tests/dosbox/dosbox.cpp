/*
 * Runs a program in DOSBox and lets a test watch it from outside. The constructor puts the
 * program, a batch file and a configuration into a scratch folder, which DOSBox mounts as drive C,
 * and then starts the emulator. After that the test learns what happened by polling files: the
 * batch file leaves the output and the errorlevel, and Xvfb keeps its screen in a dump that
 * `screenshot` decodes.
 */
#include "tests/dosbox/dosbox.h"

#include <fstream>
#include <thread>

namespace {

std::string configuration(const std::string& machine, const std::string& drive) {
    return "[sdl]\noutput=surface\nusescancodes=false\n"
           "[render]\nscaler=none\naspect=false\n"
           "[cpu]\ncycles=fixed 20000\n"
           "[mixer]\nnosound=true\n"
           "[midi]\nmididevice=none\n"
           "[dosbox]\nmachine=" +
           machine + "\n[autoexec]\nmount c \"" + drive + "\"\nc:\nrun.bat\n";
}

/// A batch file can only ask whether the errorlevel is at least some number.
std::string batch_file(const std::string& tail) {
    std::string text = "@echo off\r\npicture " + tail + ">output.txt\r\n";
    // The numbers must rise. With an errorlevel of 3 the lines for 0 to 3 all set `code`, and the
    // last of them leaves 3; counting down would leave 0.
    for (int code = 0; code < 256; ++code)
        text +=
            "if errorlevel " + std::to_string(code) + " set code=" + std::to_string(code) + "\r\n";
    // The code is written after the program has ended, so once `exit_code` has a value the output
    // is complete.
    return text + "echo %code% >code.txt\r\ntype output.txt\r\n";
}

// Without the newline the file is absent, empty or half written, and "12" might be the start of
// "125".
std::optional<int> number_on_whole_line(const std::string& text) {
    return text.ends_with('\n') ? std::optional{std::stoi(text)} : std::nullopt;
}

} // namespace

DosBox::DosBox(const std::string& machine, const Bytes& program, const std::string& tail,
               Where where) {
    // These streams are temporaries, so each file is closed before DOSBox starts.
    std::ofstream(folder / "PICTURE.EXE", std::ios::binary)
        << std::string(program.begin(), program.end());
    std::ofstream(folder / "RUN.BAT", std::ios::binary) << batch_file(tail);
    std::ofstream(folder / "dosbox.conf") << configuration(machine, folder / "");

    // This has to come first, because it adds DISPLAY to the environment that DOSBox is given.
    if (where == Where::virtual_screen)
        start_virtual_screen();
    dosbox.emplace(std::vector<std::string>{"dosbox", "-conf", folder / "dosbox.conf"}, environment,
                   folder / "log");
}

// The shell is there to open descriptor 3 on the file `display`, with the folder as its `$0`.
// `exec` then replaces it, so the process that gets stopped later is Xvfb itself.
void DosBox::start_virtual_screen() {
    // Xvfb finds a free display number, and prints it when it is ready.
    xvfb.emplace(std::vector<std::string>{"sh", "-c",
                                          "exec Xvfb -displayfd 3 -screen 0 800x600x24 -nocursor "
                                          "-noreset -nolisten tcp -fbdir \"$0\" 3>\"$0/display\"",
                                          folder / ""},
                 environment, folder / "log");
    const auto display = [this] { return number_on_whole_line(read_file(folder / "display")); };
    if (!wait_until([&] { return display().has_value(); }))
        throw std::runtime_error("Xvfb does not start:\n" + log());

    // At position 0,0 the window's pixels have the same coordinates as the screen's, which
    // `screenshot` and `press` rely on.
    environment.insert(environment.end(),
                       {"DISPLAY=:" + std::to_string(*display()), "SDL_VIDEO_WINDOW_POS=0,0"});
}

bool DosBox::wait_until(const std::function<bool()>& done, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // `done` is asked first, so a result that is already there counts even if DOSBox has stopped
    // since.
    while (!done()) {
        if ((xvfb && !xvfb->running()) || (dosbox && !dosbox->running()))
            throw std::runtime_error("DOSBox or Xvfb has stopped:\n" + log());
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

std::optional<int> DosBox::exit_code() const {
    // DOS turns the batch file's names into capitals, and the host's file system may tell the
    // cases apart.
    return number_on_whole_line(read_file(folder / "CODE.TXT"));
}

std::string DosBox::output() const {
    return read_file(folder / "OUTPUT.TXT");
}

/// Xvfb keeps its screen as an X window dump: a big-endian header, a colour map, then the pixels.
Image DosBox::screenshot(int width, int height) const {
    const std::string dump = read_file(folder / "Xvfb_screen0");
    const auto byte = [&](size_t offset) { return static_cast<uint8_t>(dump.at(offset)); };
    // Fields are 32 bits wide, but only the low half is read: 00 00 0C 80 gives 3200, the line
    // length of 800 pixels.
    const auto field = [&](size_t offset) { return byte(offset + 2) << 8 | byte(offset + 3); };
    const int header_size = field(0);
    const int bytes_per_line = field(48);
    const int colour_map_size = field(76) * 12;

    return Image::paint(width, height, [&](int x, int y) {
        // A pixel takes four bytes: blue, green, red and one unused.
        const int pixel = header_size + colour_map_size + y * bytes_per_line + x * 4;
        return Rgb{byte(pixel + 2), byte(pixel + 1), byte(pixel)};
    });
}

Image DosBox::await_screen(const Image& expected) {
    Image seen;
    wait_until([&] {
        seen = screenshot(expected.width, expected.height);
        return seen == expected || exit_code().has_value();
    });
    return seen;
}

/// With no window manager, keys go to the window under the pointer.
void DosBox::press(const std::string& key) {
    Process xdotool({"xdotool", "mousemove", "10", "10", "key", key}, environment, folder / "log");
    // Leaving earlier would let the destructor stop xdotool before it has sent the key.
    wait_until([&] { return !xdotool.running(); });
}

Image as_in_dosbox(const Image& screen, const std::string& machine) {
    const int rows_per_line = machine == "cga" ? 2 : 1;
    return Image::paint(screen.width, screen.height * rows_per_line, [&](int x, int y) {
        const Rgb colour = screen.at(x, y / rows_per_line);
        return machine == "hercules" && colour == white ? from_dac(42, 42, 42) : colour;
    });
}
