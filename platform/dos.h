// The services of MS-DOS.
#pragma once

#include "platform/program.h"
#include "platform/service.h"

namespace dos_function {
constexpr uint8_t print_text = 0x09;
constexpr uint8_t set_vector = 0x25;
constexpr uint8_t get_vector = 0x35;
constexpr uint8_t exit = 0x4C;
constexpr uint8_t get_psp = 0x62;
} // namespace dos_function

/// In the program segment prefix: a count of characters, then the characters and a carriage return.
constexpr uint16_t command_tail_offset = 0x80;

/// The interrupt that the BIOS raises about 18.2 times a second.
constexpr uint8_t timer_tick_vector = 0x1C;

/// Prints up to the "$" that must end `text`.
inline void print_text(const char* text) {
    asm volatile("pushal; int %0; popal; nop"
                 :
                 : "N"(Service::dos), "a"(function(dos_function::print_text)), "d"(text)
                 : "memory");
}

inline uint16_t get_psp_segment() {
    return call<Service::dos>(function(dos_function::get_psp)).bx;
}

inline FarPointer get_interrupt_vector(uint8_t vector) {
    uint16_t ax = function(dos_function::get_vector, vector);
    FarPointer handler;
    asm volatile("pushw %%es; int %3; movw %%es, %2; popw %%es"
                 : "+a"(ax), "=b"(handler.offset), "=c"(handler.segment)
                 : "N"(Service::dos)
                 : "edx", "esi", "edi", "ebp", "memory");
    return handler;
}

inline void set_interrupt_vector(uint8_t vector, FarPointer handler) {
    asm volatile("pushal; pushw %%ds; movw %3, %%ds; int %0; popw %%ds; popal; nop"
                 :
                 : "N"(Service::dos), "a"(function(dos_function::set_vector, vector)),
                   "d"(handler.offset), "r"(handler.segment)
                 : "memory");
}

[[noreturn]] inline void exit_program(uint8_t code) {
    call<Service::dos>(function(dos_function::exit, code));
    __builtin_unreachable();
}
