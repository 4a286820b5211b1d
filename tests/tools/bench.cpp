// Counts the instructions of whole runs on the emulated PC, so the table depends on the build
// alone.

#include "tests/pc/pc.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Case {
    const char* name;
    Shape shape;
    const char* tail;
};

constexpr std::array<Case, 5> cases{{
    {"640x480, 256 colours, coded, super VGA", {640, 480, 8}, "/W00 /TNG"},
    {"320x200, 256 colours, coded", {320, 200, 8}, "/W00"},
    {"640x480, four planes, coded", {640, 480, 4}, "/W00"},
    {"640x480, one bit, dithered, coded", {640, 480, 1}, "/W00"},
    {"640x480, 256 colours, raw, super VGA", {640, 480, 8, false}, "/W00 /TNG"},
}};

// About what a tight assembly loop needs.
constexpr long budget_per_literal = 7;
constexpr long budget_per_run = 13;
// Raw pictures have no codes to count, hence one flat figure.
constexpr long raw_budget = 50'000;

struct Codes {
    long literals = 0;
    long runs = 0;
};

Codes count_codes(const Bytes& bytes) {
    Codes codes;
    // A byte from C0h up starts a run and takes the next byte with it; any other is a literal. 12h
    // C5h 07h counts as one literal and one run.
    for (size_t at = 0; at < bytes.size(); at += bytes[at] >= 0xC0 ? 2 : 1)
        ++(bytes[at] >= 0xC0 ? codes.runs : codes.literals);
    return codes;
}

} // namespace

int main() {
    std::printf("| %-38s | literals |   runs |    budget | instructions | ratio |\n", "picture");
    std::puts("|----------------------------------------|---------:|-------:|----------:|"
              "-------------:|------:|");
    for (const auto& [name, shape, tail] : cases) {
        const Picture picture = photograph(shape);
        const Codes codes = shape.coded ? count_codes(payload(picture)) : Codes{};
        const long budget = shape.coded
                                ? codes.literals * budget_per_literal + codes.runs * budget_per_run
                                : raw_budget;
        // This card also has the plain VGA modes, so one machine serves all cases.
        const Outcome outcome = run(Adapter::tseng, picture, tail);
        // With "/W00" the viewer ends without a wait or a key, and so with 0. The first failure
        // ends the table.
        if (outcome.exit_code != 0) {
            std::fprintf(stderr, "%s: %s", name, outcome.output.c_str());
            return EXIT_FAILURE;
        }
        // Covers the whole run, start and exit included, so the ratio is not that of the decoding
        // loop alone. A repeated string instruction counts once.
        const long instructions = outcome.instructions;
        std::printf("| %-38s | %8ld | %6ld | %9ld | %12ld | %5.2f |\n", name, codes.literals,
                    codes.runs, budget, instructions, double(instructions) / budget);
    }
}
