// One run of the viewer, from the command line to the exit code.

#include "platform/bios.h"
#include "platform/dos.h"
#include "viewer/detection.h"
#include "viewer/drawing.h"
#include "viewer/fades.h"
#include "viewer/modes.h"
#include "viewer/state.h"
#include "viewer/switches.h"
#include "viewer/texts.h"
#include "viewer/wait.h"

namespace {

constexpr ExitCode exit_no_card = 1;
constexpr ExitCode exit_wrong_card = 2;
constexpr ExitCode exit_no_picture = 3;

void require_picture() {
    if (!is_valid_picture()) {
        print_text(text::no_picture);
        exit_program(exit_no_picture);
    }
}

void require_display() {
    if (state.display == DisplayCode::none)
        detect_display();
    if (state.display == DisplayCode::none) {
        print_text(text::no_card);
        print_text(text::switch_list);
        exit_program(exit_no_card);
    }
}

void require_mode() {
    if (!set_display_mode(state.display)) {
        print_text(text::wrong_card);
        exit_program(exit_wrong_card);
    }
}

/// A fade needs a colour DAC with the picture's palette in it. CGA and Hercules are ruled out by
/// the depth: they get this far with one-bit pictures only.
bool should_fade() {
    return state.options.fade && state.display != DisplayCode::ega && !is_one_bit();
}

void hold_picture() {
    if (state.options.seconds == until_key)
        state.exit_code = read_key();
    else if (state.options.seconds != 0)
        wait_seconds();
}

} // namespace

void viewer_main() {
    locate_picture();
    parse_switches();
    require_picture();
    require_display();
    require_mode();

    draw_picture();
    if (should_fade())
        fade_in();
    hold_picture();
    if (should_fade())
        fade_out();

    restore_text_mode();
    exit_program(state.exit_code);
}
