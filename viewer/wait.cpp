#include "viewer/wait.h"

#include "platform/bios.h"
#include "platform/dos.h"
#include "viewer/state.h"

namespace {

using SavedTickVector = FarPointer;

/// The timer really ticks 18.2 times a second, so a wait is about 1 % short.
constexpr uint16_t TicksPerSecond = 18;

FarPointer get_tick_vector() {
    interrupts_off();
    const FarPointer handler = get_interrupt_vector(timer_tick_vector);
    interrupts_on();
    return handler;
}

void set_tick_vector(FarPointer handler) {
    interrupts_off();
    set_interrupt_vector(timer_tick_vector, handler);
    interrupts_on();
}

} // namespace

void wait_seconds() {
    const SavedTickVector saved = get_tick_vector();
    set_tick_vector(tick_handler_vector());
    state.tick_countdown = state.options.seconds * TicksPerSecond;
    while (state.tick_countdown != 0) {
    }
    set_tick_vector(saved);
}

void tick_handler() {
    // Interrupts are on, so another tick may come in between. Counting down from the value tested
    // can at worst lose that tick; reading it again could step below zero and wait for an hour.
    TickCountdown left = state.tick_countdown;
    if (left == 0)
        return;
    if (state.options.key_ends_wait) {
        if (const WaitingKey key = peek_key(); key.present) {
            state.exit_code = key.character;
            left = 1;
        }
    }
    state.tick_countdown = left - 1;
}
