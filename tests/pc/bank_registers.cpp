/*
 * Models how five families of super-VGA chips switch the bank of video memory seen by the program.
 * A port write is first recorded and then handed to the rules of the family, which may open a
 * lock, close it or accept a bank number. Register numbers are found again in that record, so an
 * index must be written before its data. The bank register is finally turned into an offset in
 * video memory, and protected mode bits can be checked.
 */
#include "tests/pc/bank_registers.h"

std::optional<uint8_t> BankRegisters::super_mode() const {
    // clang-format off
    switch (family) {
    case Adapter::paradise: return 0x5F;
    case Adapter::ati:      return 0x62;
    case Adapter::trident:  return 0x5D;
    case Adapter::tseng:    return 0x2E;
    case Adapter::oak:      return 0x53;
    default:                return std::nullopt;
    }
    // clang-format on
}

/// Whether an access to `port` reaches the register `index` behind `data_port`.
bool BankRegisters::selects(uint16_t data_port, uint16_t port, uint8_t index) const {
    // The index port lies directly below its data port, so 3CF looks at the last byte written to
    // 3CE.
    return port == data_port && written[data_port - 1] == index;
}

// Not a plain query for Trident: reading register 0B opens the lock for the bank register. Empty
// means that the port is not one of these registers.
std::optional<uint8_t> BankRegisters::in(uint16_t port) {
    if (family == Adapter::ati && selects(ati_port + 1, port, 0xB2))
        return bank_register;
    if (family == Adapter::trident && selects(0x3CF, port, 0x06))
        return graphics_miscellaneous;
    if (family == Adapter::trident && selects(0x3C5, port, 0x0B)) {
        unlocked = true; // the new register set
        return 0x03;     // the chip's version
    }
    return std::nullopt;
}

void BankRegisters::out(uint16_t port, uint8_t value) {
    // The record covers ports below 400h; the check keeps the next line within it.
    if (port >= written.size())
        return;
    written[port] = value;

    if (family == Adapter::paradise)
        out_paradise(port, value);
    else if (family == Adapter::trident)
        out_trident(port, value);
    else if (family == Adapter::tseng)
        out_tseng(port, value);
    else if ((family == Adapter::ati && selects(ati_port + 1, port, 0xB2)) ||
             (family == Adapter::oak && selects(0x3DF, port, 0x11)))
        bank_register = value;
}

void BankRegisters::out_paradise(uint16_t port, uint8_t value) {
    // The lock opens when the low three bits are 5, and any other value closes it again.
    if (selects(0x3CF, port, 0x0F))
        unlocked = (value & 7) == 5;
    if (selects(0x3CF, port, 0x09) && unlocked)
        bank_register = value;
}

void BankRegisters::out_trident(uint16_t port, uint8_t value) {
    if (selects(0x3CF, port, 0x06))
        graphics_miscellaneous = value;
    if (selects(0x3C5, port, 0x0B))
        unlocked = false; // a write goes back to the old register set
    // Bit 1 arrives inverted, so bank 1 is selected by writing 3: 3 ^ 2 = 1.
    if (selects(0x3C5, port, 0x0E) && unlocked)
        bank_register = value ^ 2;
}

void BankRegisters::out_tseng(uint16_t port, uint8_t value) {
    // The key needs its order: 03 to 3BF first, then a value with bits 80h and 20h to 3D8. The
    // lock is judged anew at each write to 3D8, so one without those bits closes it.
    if (port == 0x3D8)
        unlocked = written[0x3BF] == 0x03 && (value & 0xA0) == 0xA0;
    if (port == 0x3CD && unlocked)
        bank_register = value;
}

uint32_t BankRegisters::window_start() const {
    const bool window_is_64k = (graphics_miscellaneous & 0x0C) == 0x04;
    // clang-format off
    switch (family) {
    // Paradise counts in steps of 4 KB, so 10h selects offset 10000h; the other families count in
    // 64 KB.
    case Adapter::paradise: return (bank_register & 0x7F) << 12;
    // The bank is in bits 1 to 4, beside the mode bits: A7h is A1h plus bank 3, at 30000h.
    case Adapter::ati:      return (bank_register >> 1 & 0x0F) << 16;
    // In a window of 128 KB the lowest bank bit has no effect: bank 3 then starts at 20000h, like
    // bank 2.
    case Adapter::trident:  return (bank_register & (window_is_64k ? 0x0F : 0x0E)) << 16;
    case Adapter::tseng:    return (bank_register & 0x0F) << 16;
    case Adapter::oak:      return (bank_register >> 4) << 16;
    default:                return 0;
    }
    // clang-format on
}

bool BankRegisters::mode_intact() const {
    // The mask leaves out bits 1 to 4, which a bank switch may change.
    if (family == Adapter::ati)
        return (bank_register & 0xE1) == ati_mode_bits;
    // Bits 2 and 3 may change, as they choose the window. For the other families this register
    // keeps its initial value, so the answer is true.
    return (graphics_miscellaneous & 0xF3) == trident_mode_bits;
}
