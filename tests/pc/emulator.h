// The inside of the emulated PC. Tests include pc.h.
#pragma once

#include "tests/pc/video_card.h"

#include <memory>
#include <random>
#include <x86emu.h>

/// Linear addresses from `begin` up to, but without, `end`.
struct Region {
    uint32_t begin = 0;
    uint32_t end = 0;
    bool contains(uint32_t address) const { return address >= begin && address < end; }
};

class Emulator {
public:
    Emulator(const Machine& setup, const Bytes& file, const std::string& tail);
    Outcome run();

private:
    static constexpr uint16_t psp_segment = 0x0C37;
    static constexpr uint32_t image = (psp_segment + 0x10) * 16;
    static constexpr Region stack{image + 0x21A0, image + 0x23A0};
    static constexpr uint32_t bios_tick_handler = 0xF000'FF53;

    /// Segment selectors, then the general registers and the flags.
    using Registers = std::array<uint32_t, 15>;

    struct Interruption {
        Registers program; // to go on with afterwards
        uint32_t instruction_pointer;
        Registers caller; // what the handler must give back
        Region free_stack;
    };

    // emulator.cpp: the loader, the bus and the watch over the program
    void load(const Bytes& file, const std::string& tail);
    void before_instruction();
    void access(uint32_t address, uint32_t* value, unsigned type);
    void access_port(uint16_t port, uint32_t* value, int size, bool writing);
    uint8_t read(uint32_t address) const;
    void write(uint32_t address, uint8_t value);
    bool may_write(uint32_t address) const;
    void note_stack_depth(int further_bytes);
    void trace(const std::string& event);
    void trace_store(uint8_t value);
    void fail(const std::string& why);
    Registers registers() const;
    void set_registers(const Registers& values);
    void set_segment(int index, uint16_t selector);
    void scramble_registers();

    // services.cpp: DOS and the BIOS
    void interrupt(uint8_t number, unsigned type);
    bool dos_service(const x86emu_regs_t& call);
    bool video_service(const x86emu_regs_t& call);
    bool keyboard_service(const x86emu_regs_t& call);
    void set_video_mode(uint8_t mode);
    void set_tick_vector(uint32_t handler);
    void exit_program(uint8_t code);

    // timer.cpp
    void run_timer(bool at_service);
    void tick(bool on_foreign_stack);
    void return_from_tick();
    bool hooked() const { return tick_vector != bios_tick_handler; }

    Machine machine;
    std::unique_ptr<x86emu_t, decltype(&x86emu_done)> processor;
    x86emu_regs_t& cpu;
    std::minstd_rand rubbish;
    Bytes ram;
    VideoCard card;

    Region variables;
    Region video_window; // of the mode that the program asked for, whether or not the card has it
    bool in_graphics = false;

    uint32_t tick_vector = bios_tick_handler;
    uint32_t clock = 0x18'00AF; // the last tick before midnight
    uint64_t since_tick = 0;
    bool after_service = false;
    std::vector<Interruption> interruptions;

    Outcome outcome;
    std::string failure;
};
