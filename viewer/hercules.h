// The Hercules card, whose graphics the BIOS knows nothing of. Both calls clear the screen.
#pragma once

void set_hercules_graphics();
void set_hercules_text();
