// Memory outside the program's own segment. Offsets are 16 bits wide and wrap within their segment.
#pragma once

#include <stdint.h>

struct FarPointer {
    uint16_t offset;
    uint16_t segment;
};

/// A segment begins every 16 bytes.
constexpr uint16_t paragraph_size = 16;

// Compiled code never uses FS, so these are free to change it.

inline uint8_t memory_read8(FarPointer address) {
    uint8_t value;
    asm volatile("movw %1, %%fs; movb %%fs:(%%bx), %0"
                 : "=q"(value)
                 : "rm"(address.segment), "b"(address.offset));
    return value;
}

inline uint16_t memory_read16(FarPointer address) {
    uint16_t value;
    asm volatile("movw %1, %%fs; movw %%fs:(%%bx), %0"
                 : "=r"(value)
                 : "rm"(address.segment), "b"(address.offset));
    return value;
}

inline void memory_write16(FarPointer address, uint16_t value) {
    asm volatile("movw %1, %%fs; movw %0, %%fs:(%%bx)"
                 :
                 : "r"(value), "rm"(address.segment), "b"(address.offset));
}

inline void memory_fill16(FarPointer address, uint16_t value, uint16_t count) {
    asm volatile("pushw %%es; movw %3, %%es; rep stosw; popw %%es"
                 : "+D"(address.offset), "+c"(count)
                 : "a"(value), "r"(address.segment));
}
