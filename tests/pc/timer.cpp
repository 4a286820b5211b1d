// The timer tick, and the BIOS's call of vector 1Ch.

#include "tests/pc/emulator.h"

namespace {

constexpr uint16_t bios_segment = 0xF000;
// Together with the segment, the return address that tick() pushes. Reaching it tells run_timer()
// that the handler has returned.
constexpr uint16_t bios_return_offset = 0xFEA5;
// 1,573,040 ticks. As the clock starts one short of that, the first tick wraps it to 0.
constexpr uint32_t ticks_per_day = 0x18'00B0;

/// The longest wait is 1,782 ticks.
constexpr int most_ticks_in_wait = 2000;

constexpr uint16_t foreign_stack_segment = 0x0200;
constexpr uint16_t foreign_stack_size = 128;

} // namespace

void Emulator::run_timer(bool at_service) {
    if (cpu.R_CS == bios_segment && cpu.R_EIP == bios_return_offset && !interruptions.empty())
        return_from_tick();

    // Read after return_from_tick(), which may just have restored the program's flags.
    const bool enabled = cpu.R_EFLG & F_IF;
    outcome.instructions_in_wait += hooked();

    // DOS and the BIOS enable interrupts for themselves, and may be on a stack of their own.
    const auto stray = machine.stray_tick;
    if (stray && outcome.instructions_in_wait > stray->instruction &&
        (enabled || (at_service && stray->on_foreign_stack))) {
        // Cleared first so that it strikes once; `stray` is a copy and stays valid.
        machine.stray_tick.reset();
        return tick(stray->on_foreign_stack);
    }

    // The count stands still while a handler runs. It goes on while interrupts are off, so an
    // overdue tick comes as soon as they are enabled.
    if (interruptions.empty() && ++since_tick >= machine.instructions_per_tick && enabled) {
        since_tick = 0;
        tick(false);
    }
}

void Emulator::tick(bool on_foreign_stack) {
    clock = (clock + 1) % ticks_per_day;
    if (!hooked())
        return;
    // Compares the count before this tick: with 18, the key arrives at the 19th. An empty
    // `after_ticks` equals no number.
    if (outcome.ticks_in_wait++ == machine.key.after_ticks)
        outcome.key_in_buffer = true;
    if (outcome.ticks_in_wait > most_ticks_in_wait)
        return fail("never ends its wait");

    // Saved before any stack switch, so that returning also brings back the program's own stack.
    const Registers program = registers();
    const uint32_t instruction_pointer = cpu.R_EIP;
    Region free_stack{stack.begin, cpu.R_SS_BASE + cpu.R_SP};
    if (on_foreign_stack) {
        set_segment(R_SS_INDEX, foreign_stack_segment);
        cpu.R_ESP = 0xDEAD'0000 | foreign_stack_size;
        cpu.R_EFLG |= F_DF;
        free_stack = {cpu.R_SS_BASE, cpu.R_SS_BASE + foreign_stack_size};
    }
    scramble_registers();
    set_segment(R_DS_INDEX, 0x0040);
    set_segment(R_ES_INDEX, 0x0070);
    set_segment(R_CS_INDEX, bios_segment);
    // Recorded before the three pushes, because the handler's IRET takes those six bytes off again
    // and must end with exactly these values.
    interruptions.push_back({program, instruction_pointer, registers(), free_stack});

    for (const uint16_t word : {uint16_t(cpu.R_EFLG), bios_segment, bios_return_offset}) {
        cpu.R_SP -= 2;
        x86emu_write_word(processor.get(), cpu.R_SS_BASE + cpu.R_SP, word);
    }
    // Cleared after the flags were pushed, so IRET restores the old state.
    cpu.R_EFLG &= ~F_IF;
    set_segment(R_CS_INDEX, tick_vector >> 16);
    cpu.R_EIP = tick_vector & 0xFFFF;
}

void Emulator::return_from_tick() {
    // Ticks can nest, so the latest interruption ends first.
    const Interruption interruption = interruptions.back();
    interruptions.pop_back();
    if (registers() != interruption.caller)
        fail("changes the registers of the code that a tick interrupted");
    set_registers(interruption.program);
    cpu.R_EIP = interruption.instruction_pointer;
}
