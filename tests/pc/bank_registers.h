// The bank registers of the five super-VGA families, each with the locks and quirks of its chip.
#pragma once

#include "tests/pc/pc.h"

class BankRegisters {
public:
    /// Not the usual 1CEh, so that only a program that asks the ROM finds it.
    static constexpr uint16_t ati_port = 0x2CE;

    explicit BankRegisters(Adapter adapter) : family(adapter) {}

    /// The card's 640 by 480, 256-colour mode, if it has one.
    std::optional<uint8_t> super_mode() const;

    std::optional<uint8_t> in(uint16_t port);
    void out(uint16_t port, uint8_t value);

    /// Where in video memory a write to A000:0000 lands.
    uint32_t window_start() const;

    /// False once a write has changed bits that the mode depends on.
    bool mode_intact() const;

private:
    static constexpr uint8_t ati_mode_bits = 0xA1;
    static constexpr uint8_t trident_mode_bits = 0x01; // graphics, in a window of 128 KB

    void out_paradise(uint16_t port, uint8_t value);
    void out_trident(uint16_t port, uint8_t value);
    void out_tseng(uint16_t port, uint8_t value);
    bool selects(uint16_t data_port, uint16_t port, uint8_t index) const;

    Adapter family;
    std::array<uint8_t, 0x400> written{}; // the last byte at each port, so also each index
    bool unlocked = false;
    uint8_t bank_register = family == Adapter::ati ? ati_mode_bits : 0;
    uint8_t graphics_miscellaneous = trident_mode_bits;
};
