# SPDX-License-Identifier: GPL-3.0-or-later
# The device program sets of the program folder: the host-built runner and
# its five plug-ins, copied into writesd/ and readsd/ after each build. (A read
# card's script comes from data/readsd/ where one is shipped.)
#
# PINWRIGHT_DEVICE_PROGRAMS_DIR names a folder of the device's own build
# (Quellrunner.exe and the five .QRX, built for Windows CE): its files then go
# into writesd/ and readsd/ in place of the host build, so that every card the
# program folder makes is one for the navigation device. The host build stays
# in the build's device/ folder, where "pinwright-cli card try" finds it.
set(PINWRIGHT_DEVICE_PROGRAMS_DIR "" CACHE PATH
    "Folder of the device's own Quellrunner.exe and .QRX plug-ins to put in writesd/ and readsd/")
set(device_programs quellrunner qrx_copy qrx_notice qrx_tap qrx_exec qrx_wait)
set(device_set_commands)
if(PINWRIGHT_DEVICE_PROGRAMS_DIR)
    file(GLOB device_program_files LIST_DIRECTORIES false CONFIGURE_DEPENDS
         ${PINWRIGHT_DEVICE_PROGRAMS_DIR}/*)
    set(device_runner_found FALSE)
    foreach(file ${device_program_files})
        get_filename_component(name ${file} NAME)
        string(TOLOWER "${name}" lower_name)
        if(lower_name STREQUAL "quellrunner.exe")
            set(device_runner_found TRUE)
        endif()
    endforeach()
    if(NOT device_runner_found)
        message(FATAL_ERROR "PINWRIGHT_DEVICE_PROGRAMS_DIR holds no Quellrunner.exe: "
                            "${PINWRIGHT_DEVICE_PROGRAMS_DIR}")
    endif()
endif()
foreach(device_set writesd readsd)
    list(APPEND device_set_commands COMMAND ${CMAKE_COMMAND} -E make_directory
         ${PINWRIGHT_APP_DIR}/${device_set})
    if(PINWRIGHT_DEVICE_PROGRAMS_DIR)
        # The host programs of an earlier build must not stay beside them.
        foreach(program ${device_programs})
            list(APPEND device_set_commands COMMAND ${CMAKE_COMMAND} -E rm -f
                 ${PINWRIGHT_APP_DIR}/${device_set}/$<TARGET_FILE_NAME:${program}>)
        endforeach()
        foreach(file ${device_program_files})
            list(APPEND device_set_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
                 ${file} ${PINWRIGHT_APP_DIR}/${device_set}/)
        endforeach()
    else()
        foreach(program ${device_programs})
            list(APPEND device_set_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
                 $<TARGET_FILE:${program}> ${PINWRIGHT_APP_DIR}/${device_set}/)
        endforeach()
    endif()
endforeach()
add_custom_target(device_sets ALL ${device_set_commands}
    COMMENT "Copying the runner and its plug-ins into writesd/ and readsd/")
add_dependencies(device_sets ${device_programs})
add_dependencies(program_folder device_sets)
