// DOS and the BIOS, as careless as any: they leave rubbish in each register that holds no result.

#include "tests/pc/emulator.h"

// Runs the service for one software interrupt by hand, with no BIOS code in memory. The services
// read their arguments from the copy `call` and put results into the live `cpu`; an interrupt or
// function that none of them knows fails the run.
void Emulator::interrupt(uint8_t number, unsigned type) {
    if ((type & 0xFF) != INTR_TYPE_SOFT)
        return fail("causes processor fault " + hex(number));

    note_stack_depth(6); // the flags and the return address
    // The copy has to come before the scrambling, since the arguments are gone from `cpu`
    // afterwards.
    const x86emu_regs_t call = cpu;
    scramble_registers();
    after_service = true;

    bool known = false;
    if (number == 0x21) {
        known = dos_service(call);
    } else if (number == 0x10) {
        known = video_service(call);
    } else if (number == 0x16) {
        known = keyboard_service(call);
    } else if (number == 0x1A && call.R_AH == 0x00) {
        known = true;
        // The count is split over two registers: 1800AFh gives CX=0018h and DX=00AFh.
        cpu.R_CX = clock >> 16;
        cpu.R_DX = clock;
    }
    if (!known)
        fail("calls interrupt " + hex(number) + " with AX=" + hex(call.R_AX, 4));
}

bool Emulator::dos_service(const x86emu_regs_t& call) {
    if (call.R_AH == 0x09) {
        // Text ends at a dollar sign, which is not printed. The end of RAM stops a string that has
        // none.
        for (uint32_t at = call.R_DS_BASE + call.R_DX; at < ram.size() && ram[at] != '$'; ++at)
            outcome.output += static_cast<char>(ram[at]);
    } else if (call.R_AX == 0x251C) {
        trace("set vector");
        // The segment goes into the upper half: DS=1234h and DX=0056h are kept as 12340056h.
        // tick() takes it apart the same way.
        set_tick_vector(uint32_t{call.R_DS} << 16 | call.R_DX);
    } else if (call.R_AX == 0x351C) {
        trace("get vector");
        set_segment(R_ES_INDEX, tick_vector >> 16);
        cpu.R_BX = tick_vector;
    } else if (call.R_AH == 0x4C) {
        exit_program(call.R_AL);
    } else if (call.R_AH == 0x62) {
        cpu.R_BX = psp_segment;
    } else {
        return false;
    }
    return true;
}

bool Emulator::video_service(const x86emu_regs_t& call) {
    if (call.R_AH == 0x00) {
        trace("mode " + hex(call.R_AL));
        set_video_mode(call.R_AL);
    } else if (call.R_AH == 0x0F) {
        trace("get mode");
        cpu.R_AL = card.mode();
    } else if (call.R_AX == 0x1000) {
        trace("palette " + hex(call.R_BL) + '=' + hex(call.R_BH));
        card.set_palette_register(call.R_BL, call.R_BH);
    } else if (call.R_AX == 0x1010) {
        trace("dac " + hex(call.R_BX) + '=' + hex(call.R_DH) + hex(call.R_CH) + hex(call.R_CL));
        card.set_dac_register(call.R_BX, call.R_DH, call.R_CH, call.R_CL);
    } else if (call.R_AH == 0x12 && call.R_BL == 0x10) {
        trace("ask EGA");
        // An EGA or better answers 3 for its full memory. Older cards leave BL at 10h, which is
        // how a program learns that it has no EGA.
        cpu.R_BL = machine.adapter >= Adapter::ega ? 3 : call.R_BL;
        // The upper four bits are set as well, so switches of 9 arrive as F9h and the program must
        // mask them.
        cpu.R_CL = 0xF0 | machine.ega_switches;
    } else if (call.R_AX == 0x1B00 && call.R_BX == 0) {
        trace("ask VGA");
        cpu.R_AL = card.is_vga() ? 0x1B : 0x00;
        for (int i = 0; card.is_vga() && i < 64; ++i)
            write(call.R_ES_BASE + call.R_DI + i, 0xEE);
    } else {
        return false;
    }
    return true;
}

bool Emulator::keyboard_service(const x86emu_regs_t& call) {
    if (call.R_AH == 0x00) {
        trace("read key");
        // Asking for a key starts the wait, so this is the picture that the user would see. The
        // call never blocks: the key is there at once, whether or not it was in the buffer.
        outcome.screen = card.render();
        outcome.key_in_buffer = false;
        cpu.R_AL = machine.key.character;
    } else if (call.R_AH == 0x01 && outcome.key_in_buffer) {
        // A clear zero flag reports a waiting key. Looking does not take it out of the buffer;
        // only function 00h does.
        cpu.R_EFLG &= ~F_ZF;
        cpu.R_AL = machine.key.character;
    } else if (call.R_AH == 0x01) {
        cpu.R_EFLG |= F_ZF;
    } else {
        return false;
    }
    return true;
}

void Emulator::set_video_mode(uint8_t mode) {
    card.set_mode(mode);
    // This and the window follow the request even when the card has just ignored it.
    in_graphics = mode != 0x03 && mode != 0x07;
    if (in_graphics)
        outcome.graphics_mode = hex(mode);
    // clang-format off
    switch (mode) {
    case 0x03: case 0x07: video_window = {}; break;
    case 0x06:            video_window = {0xB8000, 0xBC000}; break;
    // One bit per pixel in each plane makes 80 bytes a line, so the window ends at A6D60h.
    case 0x10:            video_window = {0xA0000, 0xA0000 + 80 * 350}; break;
    case 0x12:            video_window = {0xA0000, 0xA0000 + 80 * 480}; break;
    case 0x13:            video_window = {0xA0000, 0xA0000 + 320 * 200}; break;
    default:              video_window = {0xA0000, 0xB0000}; break;
    }
    // clang-format on
}

void Emulator::set_tick_vector(uint32_t handler) {
    tick_vector = handler;
    // Only hooking starts a wait. Putting the BIOS's handler back must not replace the picture
    // taken at its beginning.
    if (hooked()) {
        outcome.screen = card.render();
        since_tick = 0; // so that the ticks of a wait can be counted exactly
    }
}

void Emulator::exit_program(uint8_t code) {
    if (hooked())
        fail("exits without putting vector 1Ch back");
    if (!(cpu.R_EFLG & F_IF))
        fail("exits with interrupts off");
    outcome.exit_code = code;
    // Taken from the card, so a mode that it refused does not show here, unlike in
    // `graphics_mode`.
    outcome.mode = card.mode();
    outcome.screen_left = card.render();
    x86emu_stop(processor.get());
}
