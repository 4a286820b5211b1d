/*
 * Moves the 64 KB window over a super-VGA card's memory. select_bank compares the request with
 * `state.current_bank`, records it, and passes it to the routine that `state.display` picks. That
 * record is all that tells which bank is showing, so a bank register written elsewhere would make
 * later calls skip a needed switch.
 */
#include "viewer/banks.h"

#include "platform/ports.h"
#include "platform/video_hardware.h"
#include "viewer/state.h"

namespace {

/// Tseng and Oak keep the bank to read and the bank to write in the two halves of one register.
uint8_t in_both_halves(uint8_t bank) {
    // Multiplying by 11h copies the low half into the high one: bank 3 gives 33h. The mask keeps
    // the product within a byte.
    return (bank & 0x0F) * 0x11;
}

void select_paradise_bank(uint8_t bank) {
    constexpr uint8_t offset_per_bank = bank_size / paradise::address_offset_unit;
    write_indexed(graphics_controller::index_port, paradise::lock, paradise::unlocked);
    write_indexed(graphics_controller::index_port, paradise::address_offset,
                  bank * offset_per_bank);
    interrupts_on();
}

void select_ati_bank(uint8_t bank) {
    const uint16_t port = state.ati_extended_port;
    interrupts_off();
    // The bank field starts at bit 1, so bank 3 is written as 6. The register's other bits are
    // kept, and interrupts stay off from the read to the write.
    const uint8_t other_bits = read_indexed(port, ati::page_select) & ~ati::bank_bits;
    write_indexed(port, ati::page_select, other_bits | bank << 1);
    interrupts_on();
}

void select_trident_bank(uint8_t bank) {
    using namespace graphics_controller;
    interrupts_off();
    write_indexed(index_port, miscellaneous, read_indexed(index_port, miscellaneous) | window_64k);
    // Reading the version register switches the chip to its new register set.
    read_indexed(sequencer::index_port, trident::version);
    write_indexed(sequencer::index_port, trident::mode_control, bank ^ trident::inverted_bank_bit);
    interrupts_on();
}

void select_tseng_bank(uint8_t bank) {
    port_out8(tseng::first_key_port, tseng::first_key);
    port_out8(tseng::second_key_port, tseng::second_key);
    port_out8(tseng::segment_select_port, in_both_halves(bank));
}

void select_oak_bank(uint8_t bank) {
    write_indexed(oak::index_port, oak::segment_select, in_both_halves(bank));
    interrupts_on();
}

} // namespace

void select_bank(uint8_t bank) {
    // The bank starts as -1, which no uint8_t equals, so the first call always reaches the switch.
    if (bank == state.current_bank)
        return;
    state.current_bank = bank;

    // clang-format off
    switch (state.display) {
    case DisplayCode::paradise: select_paradise_bank(bank); break;
    case DisplayCode::ati:      select_ati_bank(bank); break;
    case DisplayCode::trident:  select_trident_bank(bank); break;
    case DisplayCode::tseng:    select_tseng_bank(bank); break;
    case DisplayCode::oak:      select_oak_bank(bank); break;
    default:                    break;
    }
    // clang-format on
}
