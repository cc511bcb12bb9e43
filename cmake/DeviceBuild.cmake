# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the device side (runner and plug-ins).

# Where the device programs of this build land: the runner and its plug-ins
# side by side, as on a card.
set(PINWRIGHT_DEVICE_DIR ${CMAKE_BINARY_DIR}/device)

# pinwright_qrx(<target> OUTPUT_NAME <name> SOURCES <files...>
#               [OUTPUT_DIRECTORY <dir>] [DEFINITIONS <defs...>])
# A runner plug-in: a shared library <name>.QRX that links the platform layer
# statically and exports only the four entry points of the plug-in contract.
# Its sources see the headers of the platform layer ("ce/...") and of the
# plug-ins' common code ("plugins/common/..."), nothing else of src/.
function(pinwright_qrx target)
    cmake_parse_arguments(ARG "" "OUTPUT_NAME;OUTPUT_DIRECTORY" "SOURCES;DEFINITIONS" ${ARGN})
    if(NOT ARG_OUTPUT_DIRECTORY)
        set(ARG_OUTPUT_DIRECTORY ${PINWRIGHT_DEVICE_DIR})
    endif()
    add_library(${target} MODULE ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        SUFFIX ".QRX"
        OUTPUT_NAME ${ARG_OUTPUT_NAME}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY}
        RUNTIME_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY})
    target_compile_definitions(${target} PRIVATE ${ARG_DEFINITIONS})
    target_link_libraries(${target} PRIVATE pinwright_ce pinwright_plugins_common)
    set(exports_map ${PROJECT_SOURCE_DIR}/src/plugins/common/exports.map)
    if(WIN32)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/plugins/common/dll_main.cpp)
        # Static runtime: a plug-in loads on the device without the mingw DLLs.
        target_link_options(${target} PRIVATE -static)
    else()
        target_link_options(${target} PRIVATE -Wl,--version-script=${exports_map})
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${exports_map})
    endif()
endfunction()
