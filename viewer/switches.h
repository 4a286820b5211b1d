// The command line.
#pragma once

/// Sets the options, and the display if a switch names one. "/VER" and "?" end the program here.
void parse_switches();
