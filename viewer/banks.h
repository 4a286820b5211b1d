// A super-VGA screen is larger than the 64 KB window through which it is written.
#pragma once

#include <stdint.h>

constexpr uint32_t bank_size = 0x10000;

/// Shows `bank` in the window. Touches no port if it is there already.
void select_bank(uint8_t bank);
