# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Shared compile settings for every target built from our own sources.
function(nudgel_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wsuggest-override)
    if(NUDGEL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
        QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)
endfunction()

# One static library per source folder; include paths are relative to the project root.
function(nudgel_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS})
    nudgel_target_defaults(${target})
endfunction()

# The program file and its plugins sit at the top of the build tree, as they do when installed: the program finds
# its plugins in "plugins" beside itself.
set(NUDGEL_PLUGIN_DIR ${CMAKE_BINARY_DIR}/plugins)

# A plugin the program loads when it first needs it (platform/plugin_loader.h). It implements interfaces whose
# classes live in the program, which exports them (see nudgel_plugin_host); so it links none of our libraries that
# the program holds, only its own code and the libraries that are the reason it is a plugin.
function(nudgel_plugin name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    set(target nudgel_${name})
    add_library(${target} MODULE ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${NUDGEL_PLUGIN_DIR})
    nudgel_target_defaults(${target})
    # Not under CMAKE_INSTALL_LIBDIR: the program looks for them at this place beside its own folder
    # (platform/plugin_loader.cpp), whatever the system's library folder is called.
    install(TARGETS ${target} LIBRARY DESTINATION lib/nudgel/plugins)
    set_property(GLOBAL APPEND PROPERTY NUDGEL_PLUGINS ${target})
endfunction()

# A program that loads our plugins: it exports exactly the symbols they take from it (listed from the built
# plugins, cmake/plugin_imports.cmake), and building it builds them. Exporting every symbol instead would put a
# long table into the program that the dynamic linker searches for every symbol of every library at start.
function(nudgel_plugin_host target)
    set(imports ${CMAKE_BINARY_DIR}/plugin_imports.list)
    if(NOT TARGET nudgel_plugin_imports)
        get_property(plugins GLOBAL PROPERTY NUDGEL_PLUGINS)
        set(files "")
        foreach(plugin IN LISTS plugins)
            list(APPEND files $<TARGET_FILE:${plugin}>)
        endforeach()
        add_custom_command(OUTPUT ${imports}
            COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOUT=${imports} "-DPLUGINS=${files}"
                    -P ${PROJECT_SOURCE_DIR}/cmake/plugin_imports.cmake
            DEPENDS ${plugins} ${PROJECT_SOURCE_DIR}/cmake/plugin_imports.cmake
            COMMENT "Listing what the plugins take from the program" VERBATIM)
        add_custom_target(nudgel_plugin_imports DEPENDS ${imports})
    endif()
    target_link_options(${target} PRIVATE "LINKER:--dynamic-list=${imports}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${imports})
    add_dependencies(${target} nudgel_plugin_imports)
    # The network plugin builds on engine code that a host need not call itself (the calendar files and the sync
    # planner): all of the engine is linked in.
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" "$<TARGET_FILE:nudgel_engine>"
                        "LINKER:--no-whole-archive")
    add_dependencies(${target} nudgel_engine)
endfunction()
