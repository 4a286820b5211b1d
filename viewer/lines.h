// One line, from the picture straight into video memory, within the `LineLimits`.
#pragma once

#include "platform/memory.h"
#include "viewer/state.h"

/// Copies or decodes a line or plane line to the offset `destination` in video memory. Returns
/// where the next one begins. The codes that it reads are added to the advance.
FarPointer put_line(FarPointer source, uint16_t destination);

/// The same in a super-VGA mode, where the line may run on into the next bank.
void put_line_banked(FarPointer source, const BankedLineStart& start);

/// Bit k of `mask` lets writes through to plane k of an EGA or VGA.
void select_plane(uint8_t mask);
