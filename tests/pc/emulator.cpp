/*
 * Runs a DOS executable on an emulated processor and gathers what it did into an outcome. The
 * constructor connects the processor's callbacks and loads the file as DOS would; from then on
 * instructions, interrupts and memory or port accesses come back through those callbacks. Accesses
 * are served from ordinary memory or passed to the card, while limits on code, stack, writes and
 * running time are enforced. A breach is noted and stops the processor, and the run turns it into
 * an exception afterwards.
 */
#include "tests/pc/emulator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

/// Beyond the longest honest run: 512 fade steps that each give up on a missing status port.
constexpr uint64_t most_instructions = 250'000'000;

/// The rest of the 512 bytes is for the BIOS and for hardware interrupts.
constexpr int most_stack = 192;

constexpr uint8_t opcode_int = 0xCD;
constexpr uint8_t opcode_cli = 0xFA;
constexpr uint8_t opcode_sti = 0xFB;

/// Where the linker has put the end of the variables; constants follow them.
uint32_t variables_end() {
    // Evaluated once and kept, so later machines do not read the symbol file again. The pattern
    // expects the name, one character of type and a hexadecimal value.
    static const uint32_t offset = [] {
        std::ifstream symbols(SHOWPIC_SYMBOLS);
        for (std::string line; std::getline(symbols, line);)
            if (unsigned value = 0; std::sscanf(line.c_str(), "variables_end %*c %x", &value) == 1)
                return value;
        throw std::runtime_error("no variables_end in " SHOWPIC_SYMBOLS);
    }();
    return offset;
}

// The library's callbacks are plain functions; the constructor stores the object in _private so
// that they can find it.
Emulator& owner(x86emu_t* processor) {
    return *static_cast<Emulator*>(processor->_private);
}

} // namespace

// Pads with zeros to the given width but does not cut: 5 in two digits is 05, while 12Ch keeps all
// three.
std::string hex(unsigned value, int digits) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%0*X", digits, value);
    return text.data();
}

Outcome run(const Machine& machine, const Bytes& file, const std::string& tail) {
    return Emulator(machine, file, tail).run();
}

// Memory starts as A5h rather than zero, so a program that counts on cleared memory shows itself.
// Ordinary memory ends at A0000, or at B0000 if the machine has RAM there; addresses beyond belong
// to the card. The variables, from 336h in the image to the linker's mark, are the main part of
// the program that it may write to.
Emulator::Emulator(const Machine& setup, const Bytes& file, const std::string& tail)
    : machine(setup), processor(x86emu_new(X86EMU_PERM_RWX, X86EMU_PERM_RW), x86emu_done),
      cpu(processor->x86), ram(machine.ram_at_a000 ? 0xB0000 : 0xA0000, 0xA5),
      card(machine), variables{image + 0x336, image + variables_end()} {
    if (machine.adapter == Adapter::ega)
        video_window = {0xA0000, 0xA0020}; // for the memory test

    processor->_private = this;
    x86emu_set_code_handler(processor.get(), [](x86emu_t* self) {
        owner(self).before_instruction();
        return 0;
    });
    // Returning 1 tells the library that the interrupt has been dealt with, so it does not go
    // through the vector table.
    x86emu_set_intr_handler(processor.get(), [](x86emu_t* self, u8 number, unsigned type) {
        owner(self).interrupt(number, type);
        return 1;
    });
    x86emu_set_memio_handler(processor.get(), [](x86emu_t* self, u32 at, u32* value, unsigned how) {
        owner(self).access(at, value, how);
        return 0U;
    });
    load(file, tail);
}

void Emulator::load(const Bytes& file, const std::string& tail) {
    // Header words are little-endian; at() throws if the file is too short to hold one.
    const auto word = [&](size_t offset) { return file.at(offset) | file.at(offset + 1) << 8; };
    const size_t header_size = word(0x08) * 16;
    // Word 2 holds the bytes used in the last page, and 0 means a full one. Two pages with 100
    // bytes give 1024 - 412 = 612; with 0 the remainder is 0 and all 1024 count.
    const size_t file_size = word(0x04) * 512 - (512 - word(0x02)) % 512;
    if (word(0) != 0x5A4D || file_size > file.size() || image + file_size - header_size > 0xA0000)
        throw std::runtime_error("DOS cannot load this file");
    std::copy(file.begin() + header_size, file.begin() + file_size, ram.begin() + image);

    // At offset 80h of the PSP, DOS leaves a length byte, the text and a carriage return. The area
    // has 128 bytes, so the text itself may have 126.
    const std::string counted_tail = char(tail.size()) + tail + '\r';
    if (counted_tail.size() > 0x80)
        throw std::runtime_error("the command tail is too long");
    std::ranges::copy(counted_tail, ram.begin() + psp_segment * 16 + 0x80);

    // The program sets 16-bit stack pointers, so the upper half is filled with rubbish to expose
    // code that addresses through all of ESP.
    cpu.R_ESP = 0xDEAD'0000 | word(0x10);
    scramble_registers();
    // As under DOS, DS and ES start at the PSP, while SS and CS are relative to the load address.
    set_segment(R_DS_INDEX, psp_segment);
    set_segment(R_ES_INDEX, psp_segment);
    set_segment(R_SS_INDEX, image / 16 + word(0x0E));
    set_segment(R_CS_INDEX, image / 16 + word(0x16));
    cpu.R_EIP = word(0x14);
    cpu.R_EFLG = F_ALWAYS_ON | F_IF;
}

Outcome Emulator::run() {
    outcome.key_in_buffer = machine.key.after_ticks == 0;
    x86emu_run(processor.get(), 0);
    // A negative code means that no exit was recorded. If the run was stopped by an earlier
    // failure, that reason is kept and this one is ignored.
    if (outcome.exit_code < 0)
        fail("halts without an exit through DOS");
    if (!failure.empty())
        throw std::runtime_error(failure);
    // Moves the result out, so an Emulator is good for one run.
    return std::move(outcome);
}

void Emulator::before_instruction() {
    const auto opcode = [this] { return read(cpu.R_CS_BASE + cpu.R_EIP); };
    // The timer is told when an INT comes next or a service has just ended; the flag is then
    // cleared, so it holds for one instruction.
    run_timer(after_service || opcode() == opcode_int);
    after_service = false;

    if (++outcome.instructions > most_instructions)
        fail("never ends");
    // Execution may not reach the stack or anything outside the loaded image.
    if (!Region{image, stack.begin}.contains(cpu.R_CS_BASE + cpu.R_EIP))
        fail("runs outside its code");
    note_stack_depth(0);
    // These two touch neither port nor memory, so no other callback would put them in the trace.
    if (machine.traced && (opcode() == opcode_cli || opcode() == opcode_sti))
        trace(opcode() == opcode_cli ? "cli" : "sti");
}

void Emulator::note_stack_depth(int further_bytes) {
    // The stack grows downwards, so its depth is the distance from its end to the top. A stack
    // pointer outside the program's own stack is not measured.
    const uint32_t top = cpu.R_SS_BASE + cpu.R_SP - further_bytes;
    if (!stack.contains(top))
        return;
    outcome.deepest_stack = std::max<int>(outcome.deepest_stack, stack.end - top);
    if (outcome.deepest_stack > most_stack)
        fail("takes " + std::to_string(outcome.deepest_stack) + " bytes of stack");
}

void Emulator::access(uint32_t address, uint32_t* value, unsigned type) {
    // The library packs width and kind into one number: the low byte is the width, the rest the
    // kind of access.
    const unsigned width = type & 0xFF;
    const unsigned kind = type & ~0xFFU;
    const int size = width == X86EMU_MEMIO_32 ? 4 : width == X86EMU_MEMIO_16 ? 2 : 1;

    if (kind == X86EMU_MEMIO_I || kind == X86EMU_MEMIO_O) {
        access_port(address, value, size, kind == X86EMU_MEMIO_O);
    } else if (kind == X86EMU_MEMIO_W) {
        // Lowest byte first, as on the x86: 1234h at address 100h puts 34h there and 12h at 101h.
        // Each byte passes the write check on its own.
        for (int i = 0; i < size; ++i)
            write(address + i, *value >> 8 * i);
    } else {
        *value = 0;
        for (int i = 0; i < size; ++i)
            *value |= uint32_t{read(address + i)} << 8 * i;
    }
}

void Emulator::access_port(uint16_t port, uint32_t* value, int size, bool writing) {
    // Logged before the card acts, and as one event whatever the size: a word write of 0F02h to
    // 3C4 reads 3C4=0F02.
    if (machine.traced)
        trace(writing ? hex(port) + '=' + hex(*value, size * 2) : "in " + hex(port));
    if (!writing) {
        *value = card.in(port);
        return;
    }
    // A word goes to two neighbouring ports, so that same write sets index 02 at 3C4 and data 0F
    // at 3C5.
    for (int i = 0; i < size; ++i)
        card.out(port + i, *value >> 8 * i);

    if (port == 0x3B8) {
        video_window = {0xB0000, 0xB8000};
        // Graphics count as on once both the graphics and the video bit are set. Filling memory
        // with the video off is therefore left out of the bytes drawn.
        in_graphics = (*value & 0x0A) == 0x0A;
        outcome.graphics_mode = "Hercules";
    }
}

uint8_t Emulator::read(uint32_t address) const {
    if (address < ram.size())
        return ram[address];
    // The ATI ROM names its port here, low byte first: CEh at C0010 and 02h at C0011.
    if (machine.adapter == Adapter::ati && (address == 0xC0010 || address == 0xC0011))
        return BankRegisters::ati_port >> 8 * (address - 0xC0010);
    return card.read(address);
}

// Writable are the open video window, the variables, the payload offset in the header fields and
// the stack. During an interruption, the free stack recorded for it takes the place of the whole
// stack.
bool Emulator::may_write(uint32_t address) const {
    constexpr Region payload_offset{image + 0x09, image + 0x0B};
    const Region free_stack = interruptions.empty() ? stack : interruptions.back().free_stack;
    return video_window.contains(address) || free_stack.contains(address) ||
           variables.contains(address) || payload_offset.contains(address);
}

void Emulator::write(uint32_t address, uint8_t value) {
    if (!may_write(address))
        return fail("writes to " + hex(address, 5));

    if (video_window.contains(address)) {
        // The flag adds 1 in graphics and 0 otherwise.
        outcome.bytes_drawn += in_graphics;
        if (machine.traced)
            trace_store(value);
    }
    if (address < ram.size())
        ram[address] = value;
    else
        card.write(address, value);
}

void Emulator::trace(const std::string& event) {
    // Events inside an interruption stay out, so the trace does not depend on when one happens.
    if (machine.traced && interruptions.empty())
        outcome.trace.push_back(event);
}

void Emulator::trace_store(uint8_t value) {
    // A row of stores becomes one event, which keeps traces short and independent of the picture's
    // size; the bytes themselves are still kept one by one.
    if (outcome.trace.empty() || outcome.trace.back() != "store")
        trace("store");
    outcome.stored.push_back(value);
}

/// The exception waits for `run`: it must not pass through the library.
void Emulator::fail(const std::string& why) {
    // The first reason wins, since later ones may merely follow from it.
    if (failure.empty())
        failure = "at " + hex(cpu.saved_eip, 4) + " the program " + why;
    x86emu_stop(processor.get());
}

// The order is shared with set_registers: the six segments by their index, then the general
// registers, the stack pointer and the flags. A change here needs the same change there.
Emulator::Registers Emulator::registers() const {
    return {cpu.R_ES,  cpu.R_CS,  cpu.R_SS,  cpu.R_DS,  cpu.R_FS,  cpu.R_GS,  cpu.R_EAX, cpu.R_EBX,
            cpu.R_ECX, cpu.R_EDX, cpu.R_ESI, cpu.R_EDI, cpu.R_EBP, cpu.R_ESP, cpu.R_EFLG};
}

void Emulator::set_registers(const Registers& values) {
    int index = 0;
    for (; index <= R_GS_INDEX; ++index)
        set_segment(index, values[index]);
    // The index goes on from the segments, so the first place takes the value behind GS.
    for (uint32_t* place : {&cpu.R_EAX, &cpu.R_EBX, &cpu.R_ECX, &cpu.R_EDX, &cpu.R_ESI, &cpu.R_EDI,
                            &cpu.R_EBP, &cpu.R_ESP, &cpu.R_EFLG})
        *place = values[index++];
}

void Emulator::set_segment(int index, uint16_t selector) {
    // The library also renews the cached base; storing the selector alone would leave addresses
    // computed from the old one.
    x86emu_set_seg_register(processor.get(), cpu.seg + index, selector);
}

void Emulator::scramble_registers() {
    // The top bit is set, so no upper half is zero and code that fills 16 bits but uses 32 goes
    // astray. ESP is left out because the stack must stay usable.
    for (uint32_t* place :
         {&cpu.R_EAX, &cpu.R_EBX, &cpu.R_ECX, &cpu.R_EDX, &cpu.R_ESI, &cpu.R_EDI, &cpu.R_EBP})
        *place = rubbish() | 0x8000'0000;
}
