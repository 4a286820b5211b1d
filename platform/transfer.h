// Moving many bytes from one far place to another, with the processor's string instructions.
//
// The two segments are loaded once, by `begin_transfer`, and stay in FS and ES until
// `end_transfer`. In between, use nothing from memory.h, DOS or the BIOS.
#pragma once

#include "platform/memory.h"

/// The offsets of the next byte to read and of the next to write. Both wrap from FFFFh to 0.
struct Transfer {
    uint16_t source;
    uint16_t destination;
};

[[gnu::always_inline]] inline Transfer begin_transfer(FarPointer source, FarPointer destination) {
    asm volatile("movw %0, %%fs" : : "rm"(source.segment));
    asm volatile("movw %0, %%es" : : "rm"(destination.segment) : "memory");
    return {.source = source.offset, .destination = destination.offset};
}

[[gnu::always_inline]] inline void end_transfer() {
    asm volatile("pushw %%ds; popw %%es" : : : "memory");
}

[[gnu::always_inline]] inline uint8_t memory_read8(Transfer& transfer) {
    uint8_t value;
    asm volatile("lodsb %%fs:(%%si)" : "=a"(value), "+S"(transfer.source));
    return value;
}

[[gnu::always_inline]] inline void memory_write8(Transfer& transfer, uint8_t value) {
    asm volatile("stosb" : "+D"(transfer.destination) : "a"(value));
}

[[gnu::always_inline]] inline void memory_fill8(Transfer& transfer, uint8_t value, int count) {
    asm volatile("rep stosb" : "+D"(transfer.destination), "+c"(count) : "a"(value));
}

[[gnu::always_inline]] inline void memory_copy(Transfer& transfer, uint16_t count) {
    asm volatile("rep movsb %%fs:(%%si), %%es:(%%di)"
                 : "+S"(transfer.source), "+D"(transfer.destination), "+c"(count));
}
