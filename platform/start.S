// From the DOS loader to C++.

        .code16

        .section .entry_jump, "ax"
        .globl  entry_jump
entry_jump:
        jmp     start

// Compiled code takes DS = ES = SS and addresses the stack through all of ESP, whose upper half DOS
// leaves undefined. The stack stays where the header put it, but is now seen from our own segment.
        .section .start, "ax"
        .globl  start
start:
        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movw    %ax, %ss                // holds interrupts off for one more instruction
        movl    $stack_top, %esp
        cld
        jmp     viewer_main
