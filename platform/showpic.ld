/* The executable, byte for byte. Picture programs write into it at fixed offsets, so none of these
   may move; docs/file-format.md is this table in words. */

OUTPUT_FORMAT("elf32-i386")
ENTRY(entry_jump)

page_size   = 512;
header_size = 512;
stack_size  = 512;

/* Offsets in the load image, which follows the header in the file. */
data_start   = 0x0336;
code_start   = 0x125F;
code_end     = 0x219D;
stack_bottom = ALIGN(code_end, 16);
stack_top    = stack_bottom + stack_size;

file_size = header_size + stack_top;

SECTIONS
{
    /* DOS does not load the header: its address only keeps it out of the image's way. */
    .header 0x10000 : AT(0) {
        BYTE(0x4D) BYTE(0x5A)                           /* "MZ" */
        SHORT(file_size % page_size)                    /* bytes in the last page */
        SHORT((file_size + page_size - 1) / page_size)  /* pages */
        SHORT(0)                                        /* relocations */
        SHORT(header_size / 16)                         /* header paragraphs */
        SHORT(0)                                        /* extra paragraphs, at least */
        SHORT(0xFFFF)                                   /* extra paragraphs, at most */
        SHORT(stack_bottom / 16)                        /* SS */
        SHORT(stack_size)                               /* SP */
        SHORT(0)                                        /* checksum */
        SHORT(entry_jump)                               /* IP */
        SHORT(0)                                        /* CS */
        SHORT(0x22)                                     /* relocation table */
        SHORT(0)                                        /* overlay */
        SHORT(0x0001) SHORT(0x20FB) SHORT(0x6A72)       /* fixed, read by nobody */
    }

    .picture 0 : AT(header_size) {
        KEEP(*(.entry_jump))
        picture = .;
        SHORT(0xA7CE) SHORT(0x0001) SHORT(0x0003)       /* fixed words */
        SHORT(code_end + stack_size)                    /* payload_offset */
        SHORT(0)                                        /* width */
        SHORT(0)                                        /* height */
        SHORT(0)                                        /* bytes_per_line */
        SHORT(0)                                        /* bits_per_pixel */
        SHORT(2)                                        /* compression */
        QUAD(0)                                         /* reserved */
        KEEP(*(.creator_text))
        palette = .;
        . += 256 * 3;
    } = 0x00000000

    .data data_start : AT(header_size + data_start) {
        *(.data .data.* .bss .bss.*)
        variables_end = .;
        *(SORT_BY_ALIGNMENT(.rodata*))
    }

    .text code_start : AT(header_size + code_start) {
        KEEP(*(.start))
        *(.text .text.*)
    }

    .stack stack_bottom : AT(header_size + stack_bottom) {
        . += stack_size - 1;
        BYTE(0)                                         /* makes the file reach the picture start */
    }

    /DISCARD/ : { *(.comment .note* .eh_frame*) }
}

data_used = SIZEOF(.data);
data_free = code_start - data_start - data_used;
code_used = SIZEOF(.text);
code_free = code_end - code_start - code_used;

ASSERT(picture == 0x0003 && palette == 0x0036 && SIZEOF(.picture) == data_start,
       "The picture fields or the palette have moved.")
ASSERT(data_start + data_used <= code_start, "The data have outgrown their room, 0336h to 125Eh.")
ASSERT(code_start + code_used <= code_end, "The code has outgrown its room, 125Fh to 219Ch.")
ASSERT(start == code_start, "The start-up code must stand at 125Fh.")
ASSERT(file_size == 9632, "The viewer must be 9,632 bytes long.")
