// A seeded sweep over damaged files and hostile command tails. The emulated PC throws if a run
// breaks one of its rules (see `run`); what is checked here is that nothing gets past the clip.

#include "tests/expectations.h"

#include <random>

namespace {

constexpr int runs_per_adapter = 400;

class Damage {
public:
    // The seed depends on the adapter alone, so a failing run comes back under the same number.
    // One generator feeds all the choices, so a draw added or moved changes the pictures and tails
    // that follow.
    explicit Damage(Adapter adapter) : random(1000 + static_cast<int>(adapter)) {}

    Fields fields() {
        Fields made{.width = size(),
                    .height = size(),
                    .bytes_per_line = size(),
                    .bits_per_pixel = below(8) == 0 ? size() : one_of({1, 1, 1, 2, 3, 4, 5, 8, 8}),
                    .compression = below(4) == 0 ? size() : coded_lines};
        // A whole screen of the longest lines takes seconds, so most of those are kept low.
        if (std::max(made.width / 2, +made.bytes_per_line) > 2000 && below(50) != 0)
            made.height %= 12;
        return made;
    }

    Bytes codes() {
        const size_t length = one_of<size_t>({0, 1, 100, 5000, 70'000, 400'000});
        // A third of the pictures get well-formed data cut off at a random point, at least one
        // byte short.
        if (below(3) == 0) {
            Bytes whole = payload(noise({.width = 640, .height = 60, .bits_per_pixel = 8}));
            whole.resize(below(whole.size()));
            return whole;
        }
        Bytes bytes(length, one_of({0xC0, 0xC0, 0xC1, 0xFF}));
        if (below(2) == 0)
            std::ranges::generate(bytes, [this] { return below(256); });
        return bytes;
    }

    /// Switches and pieces of switches amid any bytes at all.
    std::string tail() {
        constexpr std::array pieces{"/CGA", "/ega", "/VGA", "/HER", "/PAR", "/ati", "/TRI",
                                    "/TNG", "/OAK", "/DIS", "/KEY", "/W0",  "/W01", "/W9",
                                    "/W",   "/",    "/FA",  "D",    "/?",   " "};
        // The command tail's 128 bytes include a count and a carriage return, which leaves 126 for
        // text, so the last two lengths sit at the limit.
        const size_t length = one_of({0, 4, 9, 20, 50, 125, 126});
        std::string text = below(12) == 0 ? "/FAD" : "";
        while (text.size() < length)
            text += below(2) == 0 ? pieces[below(pieces.size())] : std::string(1, char(below(256)));
        // The last piece may overshoot, and a length of 0 empties even "/FAD".
        text.resize(length);
        return text;
    }

private:
    // `limit` must not be 0, as it is the divisor.
    unsigned below(size_t limit) { return random() % limit; }

    // `type_identity_t` keeps the list out of type deduction, so int literals become uint16_t
    // unless the caller names a type, as the 400,000 in `codes` requires.
    template <typename Number = uint16_t>
    Number one_of(std::initializer_list<std::type_identity_t<Number>> values) {
        return values.begin()[below(values.size())];
    }

    uint16_t size() {
        if (below(2) == 0)
            return below(below(4) == 0 ? 0x10000 : 800);
        // Values around screen sizes and the ends of 16-bit arithmetic: 65528 + 7 still fits,
        // while 65529 + 7 wraps to 0.
        return one_of({0,   1,   2,   7,   8,   9,     79,    80,    81,    90,    91,   256,
                       320, 321, 480, 640, 641, 32767, 32768, 65528, 65529, 65534, 65535});
    }

    std::mt19937 random;
};

/// The bytes that fit the screen of the mode that the run chose. None if it chose no mode.
uint64_t bytes_within_clip(const Fields& fields, const std::string& mode) {
    struct Room {
        int bytes;
        int lines;
    };
    const std::map<std::string, Room> rooms = {
        {"", {0, 0}},       {"06", {80, 200}},  {"Hercules", {90, 348}}, {"10", {80, 350}},
        {"12", {80, 480}},  {"13", {320, 200}}, {"2E", {640, 480}},      {"53", {640, 480}},
        {"5D", {640, 480}}, {"5F", {640, 480}}, {"62", {640, 480}}};
    // `at` throws for a mode without a row, so a newly supported mode needs one above.
    const Room room = rooms.at(mode);
    // A depth of up to 4 bits means that many planes, so a depth of 0 gives 0 bytes in the end.
    const int planes = fields.bits_per_pixel <= 4 ? fields.bits_per_pixel : 1;
    // With several planes the width counts, rounded up to whole bytes: 81 for 641 pixels.
    // Otherwise the file's own line length does.
    const int bytes = planes > 1 ? (fields.width + 7) / 8 : fields.bytes_per_line;
    // A picture of 641 x 500 with 4 bits in mode 12 gives 80 * 4 * 480 = 153,600.
    return std::min(bytes, room.bytes) * planes * std::min(+fields.height, room.lines);
}

class OnEveryAdapter : public testing::TestWithParam<Adapter> {};

} // namespace

TEST_P(OnEveryAdapter, EveryRunEndsCleanly) {
    Damage damage(GetParam());
    int drawn = 0;
    int deepest_stack = 0;
    for (int number = 0; number < runs_per_adapter; ++number) {
        const Fields fields = damage.fields();
        const Bytes codes = damage.codes();
        const std::string tail = damage.tail();
        // Shown only on failure. `PrintToString` escapes the arbitrary bytes of the tail.
        SCOPED_TRACE(testing::Message()
                     << "run " << number << ": " << fields.width << 'x' << fields.height << 'x'
                     << fields.bits_per_pixel << ", " << fields.bytes_per_line
                     << " bytes a line, tail " << testing::PrintToString(tail));

        Outcome pc;
        ASSERT_NO_THROW(pc = run({GetParam()}, join(fields, {}, codes), tail));
        // The count must be exact, so too few bytes fail as well as too many.
        ASSERT_EQ(pc.bytes_drawn, bytes_within_clip(fields, pc.graphics_mode));
        drawn += pc.bytes_drawn > 0;
        deepest_stack = std::max(deepest_stack, pc.deepest_stack);
    }
    // A run that draws nothing easily matches an expected 0, so at least 81 of the 400 must draw
    // for the sweep to prove much.
    EXPECT_GT(drawn, runs_per_adapter / 5) << "too few runs get as far as drawing";
    std::cout << drawn << " of " << runs_per_adapter << " runs drew; deepest stack "
              << deepest_stack << " bytes\n";
}

INSTANTIATE_TEST_SUITE_P(Damage, OnEveryAdapter,
                         testing::Values(Adapter::monochrome, Adapter::hercules, Adapter::cga,
                                         Adapter::ega, Adapter::vga, Adapter::paradise,
                                         Adapter::ati, Adapter::trident, Adapter::tseng,
                                         Adapter::oak));
