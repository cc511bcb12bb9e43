# The device program sets of the program folder: the host-built runner and
# its five plug-ins, copied into writesd/ and readsd/ after each build. (A read
# card's script comes from data/readsd/ where one is shipped.)
set(device_programs quellrunner qrx_copy qrx_notice qrx_tap qrx_exec qrx_wait)
set(device_set_commands)
foreach(device_set writesd readsd)
    list(APPEND device_set_commands COMMAND ${CMAKE_COMMAND} -E make_directory
         ${PINWRIGHT_APP_DIR}/${device_set})
    foreach(program ${device_programs})
        list(APPEND device_set_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
             $<TARGET_FILE:${program}> ${PINWRIGHT_APP_DIR}/${device_set}/)
    endforeach()
endforeach()
add_custom_target(device_sets ALL ${device_set_commands}
    COMMENT "Copying the runner and its plug-ins into writesd/ and readsd/")
add_dependencies(device_sets ${device_programs})
add_dependencies(program_folder device_sets)
