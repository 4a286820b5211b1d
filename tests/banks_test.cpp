/*
 * Checks that a full-screen picture makes the program set a card's bank registers just once for
 * each bank. A row of the table holds an adapter, its switch and the port traffic around a bank
 * change. The test strings these together, with one "store" after each bank, and wants the end of
 * the real trace to match, with `coded` on and off.
 */
#include "tests/expectations.h"

namespace {

struct Family {
    Adapter adapter;
    std::string tail;
    Trace before;
    // 640 x 480 bytes are 307,200, which reach into five banks of 65,536.
    std::array<std::string, 5> bank_writes;
    Trace after;
};

const std::vector<Family> families = {
    {Adapter::paradise,
     "/PAR",
     {"3CE=050F"},
     {"3CE=0009", "3CE=1009", "3CE=2009", "3CE=3009", "3CE=4009"},
     {"sti"}},
    {Adapter::ati,
     "/ATI",
     {"cli", "2CE=B2", "in 2CF"},
     {"2CE=A1B2", "2CE=A3B2", "2CE=A5B2", "2CE=A7B2", "2CE=A9B2"},
     {"sti"}},
    {Adapter::trident,
     "/TRI",
     {"cli", "3CE=06", "in 3CF", "3CE=0506", "3C4=0B", "in 3C5"},
     {"3C4=020E", "3C4=030E", "3C4=000E", "3C4=010E", "3C4=060E"},
     {"sti"}},
    {Adapter::tseng,
     "/TNG",
     {"3BF=03", "3D8=A0"},
     {"3CD=00", "3CD=11", "3CD=22", "3CD=33", "3CD=44"},
     {}},
    {Adapter::oak,
     "/OAK",
     {},
     {"3DE=0011", "3DE=1111", "3DE=2211", "3DE=3311", "3DE=4411"},
     {"sti"}},
};

} // namespace

TEST(Banks, FullScreenProgramsTheCardOnceForEachBank) {
    for (const auto& [adapter, tail, before, bank_writes, after] : families) {
        Trace expected;
        for (const std::string& write : bank_writes)
            expected = expected + before + Trace{write} + after + Trace{"store"};

        for (const bool coded : {true, false}) {
            Trace trace = trace_of({adapter}, noise({640, 480, 8, coded}), tail + "/W00/DIS");
            const auto last_colour = std::ranges::find(trace, "3C8=FF");
            // If colour 255 is not in the trace this distance is 0, and the test stops before the
            // erase can run past the end.
            ASSERT_GT(trace.end() - last_colour, 4);
            trace.erase(trace.begin(), last_colour + 4);
            EXPECT_EQ(trace, expected) << tail;
        }
    }
}
