# SPDX-License-Identifier: GPL-3.0-or-later
# The user guide in Japanese: docs/guide/index.md built into HTML with
# python3-markdown (its attr_list extension keeps the explicit heading ids).
#
#   build tree:  ${CMAKE_BINARY_DIR}/guide/index.html, beside the program
#                folder (app/../guide), where the editor's "使い方" finds it
#   installed:   share/doc/pinwright/guide/index.html
# The data folder of both installations (share), also where Windows has no
# GNU layout of its own.
include(GNUInstallDirs)
option(PINWRIGHT_BUILD_GUIDE "Build and install the user guide (needs python3-markdown)" ON)

if(PINWRIGHT_BUILD_GUIDE)
    # The first Python that has the markdown module: the one CMake finds, else
    # the system's (a Python of its own in PATH may lack Debian's modules).
    find_package(Python3 COMPONENTS Interpreter)
    set(PINWRIGHT_GUIDE_PYTHON "")
    foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
        if(EXISTS ${candidate})
            execute_process(COMMAND ${candidate} -c "import markdown"
                            RESULT_VARIABLE no_markdown OUTPUT_QUIET ERROR_QUIET)
            if(no_markdown EQUAL 0)
                set(PINWRIGHT_GUIDE_PYTHON ${candidate})
                break()
            endif()
        endif()
    endforeach()
    if(NOT PINWRIGHT_GUIDE_PYTHON)
        message(FATAL_ERROR "The user guide needs Python's markdown module: install python3-markdown "
                            "(scripts/install-deps.sh), or configure with -DPINWRIGHT_BUILD_GUIDE=OFF")
    endif()

    set(PINWRIGHT_GUIDE_DIR ${CMAKE_BINARY_DIR}/guide)
    set(guide_source ${PROJECT_SOURCE_DIR}/docs/guide)
    file(GLOB guide_images CONFIGURE_DEPENDS ${guide_source}/images/*)
    add_custom_command(
        OUTPUT ${PINWRIGHT_GUIDE_DIR}/index.html
        COMMAND ${PINWRIGHT_GUIDE_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/build-guide.py
                ${guide_source} ${PINWRIGHT_GUIDE_DIR}
        DEPENDS ${guide_source}/index.md ${guide_images} ${PROJECT_SOURCE_DIR}/scripts/build-guide.py
        COMMENT "Building the user guide")
    add_custom_target(guide ALL DEPENDS ${PINWRIGHT_GUIDE_DIR}/index.html)

    install(FILES ${PINWRIGHT_GUIDE_DIR}/index.html DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pinwright/guide)
    install(DIRECTORY ${PINWRIGHT_GUIDE_DIR}/images DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pinwright/guide
            OPTIONAL)
endif()
