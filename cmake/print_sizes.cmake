# Prints the sizes that the linker script worked out. SYMBOLS names the output of nm.

file(STRINGS ${SYMBOLS} lines)
foreach(line IN LISTS lines)
    if(line MATCHES "^(file_size|code_used|code_free|data_used|data_free) . ([0-9a-f]+)")
        math(EXPR ${CMAKE_MATCH_1} "0x${CMAKE_MATCH_2}")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E echo
    "showpic.exe: ${file_size} bytes;"
    "code ${code_used} used, ${code_free} free;"
    "data ${data_used} used, ${data_free} free")
