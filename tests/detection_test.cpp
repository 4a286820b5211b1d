/*
 * Checks which video mode the program picks on each emulated machine, and by which probes. The
 * first test compares only the opening of the trace with the steps expected for that machine. The
 * others cover a monochrome card, which ends in an error message, and the same card with a switch,
 * which skips the probes.
 */
#include "tests/expectations.h"

TEST(Detection, ChoosesTheModeOfTheAdapter) {
    struct Case {
        std::string name;
        Machine machine;
        Trace start;
    };
    const Trace ega{"ask VGA", "ask EGA", "store", "get mode", "mode 10"};
    // The switches are set to 7 here as for `ega_as_cga`, but a start in mode 10h leads to mode 10
    // with no "get mode".
    const Trace ega_by_memory{"ask VGA", "ask EGA", "store", "mode 10"};
    const Trace ega_as_cga{"ask VGA", "ask EGA", "store", "get mode", "mode 06"};
    const Trace cga{"ask VGA", "ask EGA", "get mode", "mode 06"};
    // The status port 3BA is read four times before 3BF receives `allow_graphics`.
    const Trace hercules{"ask VGA", "ask EGA", "get mode", "in 3BA",
                         "in 3BA",  "in 3BA",  "in 3BA",   "3BF=01"};
    const std::vector<Case> cases = {
        {"VGA", {Adapter::vga}, {"ask VGA", "mode 12"}},
        {"VGA in mode 7", {.adapter = Adapter::vga, .start_mode = 7}, {"ask VGA", "mode 12"}},
        {"EGA, switches 9", {.adapter = Adapter::ega, .ega_switches = 9}, ega},
        {"EGA, switches 3", {.adapter = Adapter::ega, .ega_switches = 3}, ega},
        {"EGA with a CGA's display", {.adapter = Adapter::ega, .ega_switches = 7}, ega_as_cga},
        {"EGA in graphics",
         {.adapter = Adapter::ega, .start_mode = 0x10, .ega_switches = 7},
         ega_by_memory},
        {"CGA", {Adapter::cga}, cga},
        {"CGA and RAM", {.adapter = Adapter::cga, .ram_at_a000 = true}, cga},
        {"Hercules", {Adapter::hercules}, hercules},
        {"Hercules and RAM", {.adapter = Adapter::hercules, .ram_at_a000 = true}, hercules},
    };
    for (const auto& [name, machine, start] : cases) {
        Trace trace = trace_of(machine, small_picture(1));
        // A trace shorter than `start` is padded with empty entries, and so fails to match.
        trace.resize(start.size());
        EXPECT_EQ(trace, start) << name;
    }
}

TEST(Detection, PlainMonochromeCardIsNoGraphicsCard) {
    const Outcome pc = run(Adapter::monochrome, small_picture(1));
    EXPECT_EQ(pc.output, "No graphics card available\r\n" + switch_list);
    EXPECT_EQ(pc.exit_code, 1);
    EXPECT_EQ(pc.mode, 7);
}

TEST(Detection, CardThatASwitchNamesIsNotTested) {
    // This compares the whole trace, so a probe at any point would fail it.
    EXPECT_EQ(trace_of({Adapter::monochrome}, small_picture(1), "/EGA"),
              (Trace{"mode 10", "store", "read key", "mode 03"}));
}
