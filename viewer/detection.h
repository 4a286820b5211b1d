// Finding out which display adapter is present.
#pragma once

/// Sets the display code: VGA, EGA, CGA, Hercules or none. Changes no mode.
void detect_display();
