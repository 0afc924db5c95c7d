# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Writes the dynamic list of a plugin host: every symbol our plugins take from the program (the undefined symbols
# of the plugin files that carry no library version). A host exports these and nothing else, so the dynamic linker
# has a short symbol table to search, and the waiting program keeps no long export table in memory.
# Called as: cmake -DNM=<nm> -DOUT=<list file> "-DPLUGINS=<file;file...>" -P plugin_imports.cmake
set(symbols "")
foreach(plugin IN LISTS PLUGINS)
    execute_process(COMMAND ${NM} -D --undefined-only ${plugin} OUTPUT_VARIABLE undefined RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot read the symbols of ${plugin}")
    endif()
    string(REGEX MATCHALL "U [^\n@]+\n" lines "${undefined}")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^U ([^\n]+)\n$" "\\1" name "${line}")
        list(APPEND symbols "${name}")
    endforeach()
endforeach()
list(REMOVE_DUPLICATES symbols)
list(SORT symbols)
set(text "{\n")
foreach(name IN LISTS symbols)
    string(APPEND text "  ${name};\n")
endforeach()
string(APPEND text "};\n")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
