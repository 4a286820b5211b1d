// I/O ports and the interrupt flag.
#pragma once

#include <stdint.h>

constexpr uint16_t make_word(uint8_t high, uint8_t low) {
    return high << 8 | low;
}

inline uint8_t port_in8(uint16_t port) {
    uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "d"(port));
    return value;
}

inline void port_out8(uint16_t port, uint8_t value) {
    asm volatile("outb %0, %1" : : "a"(value), "d"(port));
}

/// The low byte goes to `port` and the high byte to the port after it.
inline void port_out16(uint16_t port, uint16_t value) {
    asm volatile("outw %0, %1" : : "a"(value), "d"(port));
}

// Most video registers sit behind an index port, with their data at the port after it.

inline uint8_t read_indexed(uint16_t index_port, uint8_t index) {
    port_out8(index_port, index);
    return port_in8(index_port + 1);
}

inline void write_indexed(uint16_t index_port, uint8_t index, uint8_t value) {
    port_out16(index_port, make_word(value, index));
}

inline void interrupts_off() {
    asm volatile("cli" : : : "memory");
}

inline void interrupts_on() {
    asm volatile("sti" : : : "memory");
}
