# SPDX-License-Identifier: GPL-3.0-or-later
# Small helpers shared by the subsystem folders.
#
# Sources are picked up by folder so that a new file needs no CMake edit;
# every folder is one library (or program) with one job.

# pinwright_public_headers(<target> <folder> [SUBDIRS <dirs...>])
# Gives the library an include root of its own in the build tree that holds
# only the headers of its folder (src/<folder>/*.h, plus the header-only
# subfolders named in SUBDIRS), under the usual spelling
# "#include "<folder>/x.h"". A library sees the headers of another only by
# linking it, so an include across the layers fails the build. A header-only
# (INTERFACE) library passes its root on to those that link it.
function(pinwright_public_headers target folder)
    cmake_parse_arguments(ARG "" "" "SUBDIRS" ${ARGN})
    set(source ${PROJECT_SOURCE_DIR}/src/${folder})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    # Made afresh at every configuration: a header moved away leaves no link.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${source}/*.h)
    foreach(header ${headers})
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
    foreach(subdir ${ARG_SUBDIRS})
        file(CREATE_LINK ${source}/${subdir} ${root}/${folder}/${subdir} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# pinwright_library(<target> [SOURCE_DIR <dir>] [LIBS <libs...>]
#                   [HEADER_SUBDIRS <dirs...>])
# A static library from the *.cpp files of a folder (not its subfolders),
# exposing the folder's headers (see pinwright_public_headers) and linking
# the libraries whose headers it includes.
function(pinwright_library target)
    cmake_parse_arguments(ARG "" "SOURCE_DIR" "LIBS;HEADER_SUBDIRS" ${ARGN})
    if(NOT ARG_SOURCE_DIR)
        set(ARG_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCE_DIR}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${ARG_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${sources} ${headers})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${ARG_SOURCE_DIR})
    pinwright_public_headers(${target} ${folder} SUBDIRS ${ARG_HEADER_SUBDIRS})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# pinwright_tests([LIBS <libs...>] [ENVIRONMENT <VAR=value...>]
#                 [LABELS <labels...>] [PROCESS_TESTS <names...>])
# One test program per folder, built from every *_test.cpp in it and linked
# with GoogleTest's main and the given libraries, registered with CTest test
# by test. Qt-based tests run headless (offscreen platform).
# LABELS name the slice of the suite the folder's tests belong to (default
# "unit"; "gui" for widgets, "process" for tests that start programs), so that
# `ctest -L <label>` runs one slice alone. PROCESS_TESTS names test files
# (without .cpp) of the folder that start programs: they make a second
# program of the folder, labelled "process".
function(pinwright_tests)
    cmake_parse_arguments(ARG "" "" "LIBS;ENVIRONMENT;EXTRA_SOURCES;LABELS;PROCESS_TESTS" ${ARGN})
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" folder "${folder}")
    set(main_sources)
    set(process_sources)
    foreach(test_source ${tests})
        get_filename_component(name ${test_source} NAME_WE)
        if(name IN_LIST ARG_PROCESS_TESTS)
            list(APPEND process_sources ${test_source})
        else()
            list(APPEND main_sources ${test_source})
        endif()
    endforeach()
    if(main_sources)
        pinwright_test_program(test_${folder} "${main_sources}" "${ARG_LABELS}")
    endif()
    if(process_sources)
        pinwright_test_program(test_${folder}_process "${process_sources}" process)
    endif()
endfunction()

# The program of pinwright_tests: the given sources, the folder's
# EXTRA_SOURCES and LIBS, each test registered with the given labels.
function(pinwright_test_program target sources labels)
    add_executable(${target} ${sources} ${ARG_EXTRA_SOURCES})
    target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock
                                            ${ARG_LIBS})
    # The sources' headers come from the linked libraries alone.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(
        ${target} PRIVATE PINWRIGHT_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
                          PINWRIGHT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                          PINWRIGHT_BINARY_DIR="${PROJECT_BINARY_DIR}")
    if(WIN32 AND TARGET pinwright_base)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/thread_exit_setup.cpp)
        target_link_libraries(${target} PRIVATE pinwright_base)
    endif()
    if(CMAKE_CROSSCOMPILING)
        # Under wine each start costs a second or more: the program runs as
        # one test, all of its cases in one process (pinwright_wine_test).
        # The cases tests/windows/known_differences.cmake names (with the
        # reasons) are left out.
        set(filter)
        if(PINWRIGHT_WINE_EXCLUDED_${target})
            set(filter "--gtest_filter=-${PINWRIGHT_WINE_EXCLUDED_${target}}")
        endif()
        pinwright_wine_test(${target} COMMAND $<TARGET_FILE:${target}> --gtest_brief=1 ${filter}
                            LABELS ${labels} ENVIRONMENT ${ARG_ENVIRONMENT})
        return()
    endif()
    gtest_discover_tests(
        ${target}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}" TIMEOUT 300
                   LABELS "${labels}")
endfunction()

# pinwright_wine_test(<name> COMMAND <program> [args...] [LABELS <labels...>]
#                     [ENVIRONMENT <VAR=value...>])
# A test of the Windows build run under wine (PINWRIGHT_WINE): labelled "wine"
# besides the given labels, in the build's own wine prefix, with the Qt and
# mingw DLLs found on WINEPATH (PINWRIGHT_WINE_PATH, set by the win64 build).
# wine hands a Windows program none of the QT_* variables of the Unix
# environment (they are meant for the host's Qt); a variable named WINEQT_...
# reaches the program as QT_... . Without them a test that makes a
# QGuiApplication finds no platform plug-in, and Qt's error box then waits for
# a click on a virtual screen, or ends the program where there is no screen.
function(pinwright_wine_test name)
    cmake_parse_arguments(ARG "" "" "COMMAND;LABELS;ENVIRONMENT" ${ARGN})
    add_test(NAME ${name} COMMAND ${PINWRIGHT_WINE} ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 900
        LABELS "wine;${ARG_LABELS}"
        ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;WINEDEBUG=-all;LC_ALL=C.UTF-8;WINEPATH=${PINWRIGHT_WINE_PATH};WINEQT_PLUGIN_PATH=${PINWRIGHT_WINE_PLUGIN_PATH};WINEQT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}"
        ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:")
endfunction()
