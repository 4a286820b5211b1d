// DOSBox running one program, in a window or on a virtual screen that can be read back.
#pragma once

#include "tests/dosbox/process.h"
#include "tests/fixtures/joiner.h"

#include <chrono>
#include <functional>
#include <optional>

class DosBox {
public:
    enum class Where { virtual_screen, window };

    /// `machine` is DOSBox's name for the display adapter.
    DosBox(const std::string& machine, const Bytes& program, const std::string& tail,
           Where where = Where::virtual_screen);

    /// Polls until `done` or the time is up, and says which. Throws if DOSBox fails.
    bool wait_until(const std::function<bool()>& done,
                    std::chrono::seconds patience = std::chrono::seconds(30));

    /// The errorlevel, once the program has ended.
    std::optional<int> exit_code() const;
    std::string output() const;

    // These need the virtual screen.
    Image screenshot(int width, int height) const;
    /// The screen once it shows `expected`, the program has ended or the time is up.
    Image await_screen(const Image& expected);
    void press(const std::string& key);

private:
    void start_virtual_screen();
    std::string log() const { return read_file(folder / "log"); }

    ScratchFolder folder;
    std::vector<std::string> environment{"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11"};
    std::optional<Process> xvfb;
    std::optional<Process> dosbox;
};

/// A screen as DOSBox shows it. It doubles the CGA's lines, and a Hercules card's white is grey.
Image as_in_dosbox(const Image& screen, const std::string& machine);
