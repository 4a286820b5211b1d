/*
 * Runs the viewer on an emulated PC and checks how it holds a picture: the exit code, the ticks
 * waited and whether the key is left in the buffer. Without a switch a key ends the run; under /W
 * timer ticks do, through an interrupt vector that must be put back.
 */
#include "tests/expectations.h"

TEST(Wait, KeyIsTakenAndBecomesTheExitCode) {
    for (const uint8_t character : {0x0D, 0x00, 0xE1}) {
        const Outcome pc =
            run({.adapter = Adapter::cga, .key = {character, 0}}, join(small_picture(1)));
        EXPECT_EQ(pc.exit_code, character);
        EXPECT_FALSE(pc.key_in_buffer);
    }
}

TEST(Wait, LastsEighteenTicksASecondUnlessAKeyMayEndIt) {
    struct Case {
        std::string tail;
        std::optional<int> key_after_ticks;
        int ticks;
        int exit_code;
    };
    // A second is 18 ticks, so /W99 gives 99 * 18 = 1782. A key counts only under /KEY, and ends
    // the wait one tick later: pressed after 5 ticks, it gives 6. /W00 never looks at the key, so
    // the exit code stays 0.
    const std::vector<Case> cases = {
        {"/W01", {}, 18, 0},       {"/W99", {}, 1782, 0},   {"/W02", 5, 36, 0},
        {"/W02/KEY", {}, 36, 0},   {"/W02/KEY", 0, 1, 'x'}, {"/KEY/W02", 5, 6, 'x'},
        {"/W01/KEY", 17, 18, 'x'}, {"/W00/KEY", 0, 0, 0},
    };
    for (const auto& [tail, key_after_ticks, ticks, exit_code] : cases) {
        SCOPED_TRACE(tail + ", key after " + testing::PrintToString(key_after_ticks));
        const Outcome pc = run({.adapter = Adapter::cga, .key = {'x', key_after_ticks}},
                               join(small_picture(1)), tail);
        EXPECT_EQ(pc.ticks_in_wait, ticks);
        EXPECT_EQ(pc.exit_code, exit_code);
        // A timed wait leaves the key in the buffer even when it becomes the exit code, unlike the
        // untimed wait above.
        EXPECT_EQ(pc.key_in_buffer, key_after_ticks.has_value());
    }
}

TEST(Wait, VectorIsChangedAndPutBackWithInterruptsOff) {
    EXPECT_EQ(trace_of({Adapter::cga}, small_picture(1), "/CGA/W01"),
              (Trace{"mode 06", "store", "cli", "get vector", "sti", "cli", "set vector", "sti",
                     "cli", "set vector", "sti", "mode 03"}));
}

// The emulated PC itself checks that the interrupted code gets its registers and its stack back.
TEST(Wait, SurvivesATickAtEveryInstruction) {
    const Bytes file = join(small_picture(1));
    int deepest_stack = 0;
    for (const Key key : {Key{0, {}}, Key{'x', 2}}) {
        Machine machine{.adapter = Adapter::cga, .key = key, .instructions_per_tick = 11};
        // Measured before a stray tick is set, this length bounds the loop that puts one at each
        // instruction.
        const uint64_t length = run(machine, file, "/W01/KEY").instructions_in_wait;
        ASSERT_GT(length, 100U);

        for (uint64_t instruction = 0; instruction < length; ++instruction) {
            for (const bool on_foreign_stack : {false, true}) {
                SCOPED_TRACE(testing::Message() << "instruction " << instruction
                                                << (on_foreign_stack ? ", foreign stack" : ""));
                machine.stray_tick = {instruction, on_foreign_stack};
                Outcome pc;
                ASSERT_NO_THROW(pc = run(machine, file, "/W01/KEY"));
                ASSERT_EQ(pc.exit_code, key.character);
                deepest_stack = std::max(deepest_stack, pc.deepest_stack);
            }
        }
    }
    std::cout << "deepest stack " << deepest_stack << " bytes\n";
}
