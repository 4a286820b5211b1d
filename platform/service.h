// Calling DOS and the BIOS.
//
// Some BIOSes change registers that they should not, BP among them, and none promises the upper
// halves. So every call, here and in dos.h and bios.h, either saves all general registers or gives
// them all up.
//
// A NOP follows each POPAL because many 386s lose EAX if the next instruction indexes memory.
#pragma once

#include "platform/ports.h"

enum class Service : uint8_t { video = 0x10, keyboard = 0x16, clock = 0x1A, dos = 0x21 };

/// AX for a call: the function's number goes in AH.
constexpr uint16_t function(uint8_t number, uint8_t al = 0) {
    return make_word(number, al);
}

constexpr uint8_t low_byte(uint16_t word) {
    return word;
}

struct Reply {
    uint16_t ax, bx, cx, dx;
};

/// For the functions that take nothing but AX.
template <Service service>
[[gnu::always_inline]] inline Reply call(uint16_t ax) {
    Reply reply;
    asm volatile("int %5"
                 : "=a"(reply.ax), "=b"(reply.bx), "=c"(reply.cx), "=d"(reply.dx)
                 : "a"(ax), "N"(service)
                 : "esi", "edi", "ebp", "memory");
    return reply;
}
