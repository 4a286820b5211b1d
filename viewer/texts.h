// Everything that the viewer prints. DOS takes "$" for the end of a text.
#pragma once

namespace text {

// DOS writes the characters as they are, so a line needs both the carriage return and the line
// feed to start at the left edge.
inline constexpr char no_card[] = "No graphics card available\r\n$";
inline constexpr char wrong_card[] = "Inappropriate video card.\r\n$";
inline constexpr char no_picture[] = "No valid picture.\r\n$";

// The pieces join into one string, so only the last may hold the "$"; an earlier one would cut the
// list short. Each name has to match a case in apply_switch, which compares exactly four
// characters: "/W07" waits 7 seconds.
inline constexpr char switch_list[] =
    "       Command line display overrides:\r\n"
    "       /CGA - CGA card\r\n"
    "       /EGA - EGA card\r\n"
    "       /VGA - VGA and super VGA cards\r\n"
    "       /HER - Hercules monochrome card\r\n"
    "       /PAR - Paradise super VGA 640 by 480 - 512K or better\r\n"
    "       /OAK - Oak Technologies super VGA 640 by 480 - 512K or better\r\n"
    "       /ATI - ATI super VGA 640 by 480 - 512K or better\r\n"
    "       /TRI - Trident 8900 super VGA 640 by 480 - 512K or better\r\n"
    "       /TNG - Tseng Labs 4000 super VGA 640 by 480 - 512K or better\r\n"
    "       /VER - Displays version information\r\n"
    "       /DIS - Disables return to text mode\r\n"
    "       /Wnn - Wait nn seconds (00-99) and then exit\r\n"
    "       /KEY - Allows /Wnn switch to be interrupted by a keypress\r\n"
    "       /FAD - Fade in and out (VGA only)\r\n$";

// Follows the switch list after "?" and stands alone after "/VER"; either way the program then
// ends with exit code 0.
inline constexpr char version_notice[] = "Made with Pictorel, a program of Velmarsh Inc.,\r\n"
                                         "1 Harbour Road, Velmarsh. The version\r\n"
                                         "number of the software in this picture is 1.3.\r\n$";

} // namespace text
