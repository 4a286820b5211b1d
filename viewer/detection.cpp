#include "viewer/detection.h"

#include "platform/bios.h"
#include "platform/video_hardware.h"
#include "viewer/state.h"

namespace {

using CycleStartTicks = uint32_t;

FunctionalityBuffer functionality_buffer;

/// Whether memory answers at `segment`. What it held is lost.
bool probe_ega_memory(uint16_t segment) {
    constexpr uint16_t bytes_tested = 32;
    uint16_t pattern = 0xFF00;
    for (FarPointer word{.offset = 0, .segment = segment}; word.offset < bytes_tested;
         word.offset += sizeof pattern) {
        memory_write16(word, pattern);
        if (memory_read16(word) != pattern)
            return false;
        pattern = ~pattern;
    }
    return true;
}

bool drives_enhanced_colour_display(EgaInfo ega) {
    constexpr uint8_t as_second_card = 3;
    constexpr uint8_t as_first_card = 9;
    return ega.present && (ega.switches == as_second_card || ega.switches == as_first_card);
}

uint32_t read_ticks() {
    return get_tick_count();
}

/// A Hercules card raises this status bit in every frame, a plain monochrome card never.
bool probe_hercules() {
    for (;;) {
        const CycleStartTicks cycle_start = read_ticks();
        if (port_in8(hercules::status_port) & hercules::outside_retrace)
            return true;
        if (read_ticks() != cycle_start)
            return false;
    }
}

DisplayCode find_display() {
    if (get_functionality_info(functionality_buffer))
        return DisplayCode::vga;

    // The memory test alone would mislead both ways: some machines have plain RAM at that address,
    // and an EGA in a text mode has nothing there.
    const EgaInfo ega = get_ega_info();
    if (ega.present && probe_ega_memory(video_segment::ega_vga))
        return DisplayCode::ega;
    if (get_video_mode() != VideoMode::monochrome_text)
        return drives_enhanced_colour_display(ega) ? DisplayCode::ega : DisplayCode::cga;

    return probe_hercules() ? DisplayCode::hercules : DisplayCode::none;
}

} // namespace

void detect_display() {
    state.display = find_display();
}
