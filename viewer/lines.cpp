#include "viewer/lines.h"

#include "platform/ports.h"
#include "platform/transfer.h"
#include "platform/video_hardware.h"
#include "viewer/banks.h"

namespace {

/// A code above this starts a run: the excess is its count, and the next byte its value. Any other
/// code is a literal. That includes C0h itself, which only a damaged file holds: as a run of
/// nothing it could keep a line going for ever.
constexpr uint8_t run_base = 0xC0;

struct Run {
    int count;
    uint8_t value;
};

/// Reads one code. A literal is a run of one.
[[gnu::always_inline]] inline Run read_run(Transfer& line) {
    const uint8_t code = memory_read8(line);
    if (code <= run_base)
        return {.count = 1, .value = code};
    return {.count = code - run_base, .value = memory_read8(line)};
}

[[gnu::always_inline]] inline Transfer begin_line(FarPointer source, uint16_t destination) {
    return begin_transfer(source, {.offset = destination, .segment = state.screen.segment});
}

/// Returns where the next line or plane line begins.
[[gnu::always_inline]] inline FarPointer end_coded_line(FarPointer source, const Transfer& line) {
    end_transfer();
    state.limits.advance += line.source - source.offset;
    return {.offset = line.source, .segment = source.segment};
}

void select_next_bank() {
    select_bank(state.current_bank + 1);
}

/// Kept apart so that `put_line` need save no registers on its way to the decoder.
[[gnu::noinline]] FarPointer copy_line(FarPointer source, uint16_t destination) {
    Transfer line = begin_line(source, destination);
    memory_copy(line, state.limits.clip);
    end_transfer();
    source.offset += state.limits.span;
    return source;
}

void copy_line_banked(FarPointer source, uint16_t destination) {
    const uint16_t left_in_bank = bank_size - destination;
    Transfer line = begin_line(source, destination);
    uint16_t count = state.limits.clip;
    if (count >= left_in_bank) {
        memory_copy(line, left_in_bank);
        select_next_bank();
        count -= left_in_bank;
    }
    memory_copy(line, count);
    end_transfer();
}

/// Decodes and stores `room` bytes. Returns by how many the last run went beyond them.
///
/// Nearly all the time goes here: six instructions for a literal and ten for a run. Small
/// changes of shape can cost half as much again, so run scripts/bench after any.
[[gnu::always_inline]] inline int store_codes(Transfer& line, int room) {
    do {
        uint8_t code = memory_read8(line);
        for (; code > run_base; code = memory_read8(line)) {
            const int count = code - run_base;
            const uint8_t value = memory_read8(line);
            if (count >= room) {
                const int beyond = count - room;
                memory_fill8(line, value, room);
                return beyond;
            }
            room -= count;
            memory_fill8(line, value, count);
        }
        memory_write8(line, code);
    } while (--room != 0);
    return 0;
}

[[gnu::always_inline]] inline void skip_codes(Transfer& line, int bytes) {
    while (bytes > 0)
        bytes -= read_run(line).count;
}

/// The one function that is compiled for speed rather than size, and kept apart from its caller so
/// that its loop has the registers to itself.
[[gnu::noinline, gnu::optimize("O2")]] FarPointer unpack_line(FarPointer source,
                                                              uint16_t destination) {
    Transfer line = begin_line(source, destination);
    const int beyond_clip = store_codes(line, state.limits.clip);
    skip_codes(line, state.limits.span - state.limits.clip - beyond_clip);
    return end_coded_line(source, line);
}

/// Byte by byte, which is slow, but only four lines of a screen cross into another bank.
FarPointer unpack_line_banked(FarPointer source, uint16_t destination) {
    Transfer line = begin_line(source, destination);
    for (int position = 0; position < state.limits.span;) {
        for (Run run = read_run(line); run.count > 0; --run.count, ++position) {
            if (position >= state.limits.clip)
                continue;
            memory_write8(line, run.value);
            if (line.destination == 0)
                select_next_bank();
        }
    }
    return end_coded_line(source, line);
}

} // namespace

FarPointer put_line(FarPointer source, uint16_t destination) {
    return is_run_length_coded() ? unpack_line(source, destination)
                                 : copy_line(source, destination);
}

void put_line_banked(FarPointer source, const BankedLineStart& start) {
    select_bank(start.bank);
    if (!start.crossing)
        put_line(source, start.offset);
    else if (is_run_length_coded())
        unpack_line_banked(source, start.offset);
    else
        copy_line_banked(source, start.offset);
}

void select_plane(uint8_t mask) {
    port_out8(sequencer::index_port, sequencer::map_mask);
    port_out8(sequencer::data_port, mask);
}
