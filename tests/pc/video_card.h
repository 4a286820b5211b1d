// A display adapter: its memory, its ports, what its BIOS does to it, and what its monitor shows.
#pragma once

#include "tests/pc/bank_registers.h"

class VideoCard {
public:
    explicit VideoCard(const Machine& machine);

    bool is_vga() const { return adapter >= Adapter::vga; }
    uint8_t mode() const { return bios_mode; }

    /// A mode that the card lacks is ignored.
    void set_mode(uint8_t number);
    void set_palette_register(uint8_t index, uint8_t value);
    void set_dac_register(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);

    // Ports and addresses with nothing behind them read FFh.
    uint8_t in(uint16_t port);
    void out(uint16_t port, uint8_t value);
    uint8_t read(uint32_t address) const;
    void write(uint32_t address, uint8_t value);

    /// Empty unless graphics are on show.
    Image render() const;

private:
    enum class Layout { text, cga, planes, bytes };
    static constexpr uint32_t plane_size = 0x10000;

    bool is_monochrome() const { return adapter <= Adapter::hercules; }
    bool has_mode(uint8_t number) const;
    std::optional<uint32_t> locate(uint32_t address) const;
    uint8_t status();

    bool bit(uint32_t line_start, int x) const;
    Rgb dac_colour(uint8_t index) const;
    Rgb planar_colour(int x, int y) const;
    Image render_hercules() const;

    Adapter adapter;
    uint16_t status_port;
    unsigned status_reads = 0;
    BankRegisters banks;
    Bytes memory;

    uint8_t bios_mode = 0;
    Layout layout = Layout::text;
    int width = 0;
    int height = 0;

    uint8_t sequencer_index = 0;
    uint8_t map_mask = 0;
    std::array<uint8_t, 16> palette_registers{};
    std::array<uint8_t, 768> dac{};
    unsigned dac_position = 0;
    uint8_t pixel_mask = 0xFF;

    uint8_t hercules_configuration = 0;
    uint8_t hercules_mode = 0x28;
    uint8_t crtc_index = 0;
    std::array<uint8_t, 32> crtc{};
};
