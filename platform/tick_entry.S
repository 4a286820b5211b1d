// From the timer tick to C++, and back.
//
// The tick may interrupt anything, DOS or the BIOS on a stack of its own included. We stay on that
// stack, since nothing tells how much of ours is in use then. So SS may differ from DS, and
// tick_handler must not take the address of a local variable.

        .code16

        .text
        .globl  tick_entry
tick_entry:
        sti
        pushal
        pushw   %ds
        pushw   %es
        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movl    %esp, %ebx              // compiled code preserves EBX
        movzwl  %sp, %esp
        cld
        calll   tick_handler
        movl    %ebx, %esp
        popw    %es
        popw    %ds
        popal
        iretw
