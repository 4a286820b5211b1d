// The program in memory: what the linker script and the two assembly entries share with C++.
#pragma once

#include "platform/memory.h"

extern "C" {
/// Entered from start.S.
[[noreturn, gnu::used]] void viewer_main();

/// Entered from tick_entry.S, which says what it may not do.
[[gnu::used]] void tick_handler();

// Only the addresses of these mean anything.
extern const char tick_entry[];
extern const char code_end[];
}

constexpr uint16_t stack_size = 512;

/// The segment of the load image: code, data and stack.
inline uint16_t program_segment() {
    uint16_t segment;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

/// Where something lies within the load image.
inline uint16_t image_offset(const void* address) {
    return reinterpret_cast<uintptr_t>(address);
}

/// The interrupt handler that leads to `tick_handler`.
inline FarPointer tick_handler_vector() {
    return {.offset = image_offset(tick_entry), .segment = program_segment()};
}
