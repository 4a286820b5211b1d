# How the host's own g++ makes small real-mode code.

include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-Oz HAVE_OZ) # new in g++ 12
include(CheckLinkerFlag)
check_linker_flag(CXX LINKER:--no-warn-rwx-segments HAVE_RWX_WARNING) # new in binutils 2.39

function(target_real_mode target linker_script)
    set(options
        # 386 instructions in a 16-bit segment, with no library beneath them.
        -m16 -march=i386 -ffreestanding -fno-pic -fno-pie
        -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables
        -fno-stack-protector -fno-stack-clash-protection -fcf-protection=none
        # The compiler makes no string instructions of its own: ES is not always ours.
        -mstringop-strategy=libcall
        # Few bytes.
        $<IF:$<BOOL:${HAVE_OZ}>,-Oz,-Os> -flto -fomit-frame-pointer
        -mregparm=3 -freg-struct-return -mpreferred-stack-boundary=2 -malign-data=abi
        -fno-align-functions -fno-align-jumps -fno-align-loops
        -fno-code-hoisting --param=max-completely-peel-times=0)

    target_compile_options(${target} PRIVATE ${options} -Wa,--noexecstack)
    target_link_options(${target} PRIVATE ${options} -Werror -nostdlib -static -no-pie
        -T ${linker_script} LINKER:--build-id=none)
    if(HAVE_RWX_WARNING)
        target_link_options(${target} PRIVATE LINKER:--no-warn-rwx-segments)
    endif()
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${linker_script})
endfunction()
