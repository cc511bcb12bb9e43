# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the program folder: shipped data files beside the editor, and the
# device program sets (writesd/, readsd/) that the editor copies onto cards.
# The templates (*.txt) and the map's layers (maplayers.ini).
file(GLOB shipped_data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.txt
     ${PROJECT_SOURCE_DIR}/data/*.ini)
set(copy_commands)
foreach(file ${shipped_data})
    list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file}
         ${PINWRIGHT_APP_DIR}/)
endforeach()
add_custom_target(program_folder ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PINWRIGHT_APP_DIR}/writesd
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PINWRIGHT_APP_DIR}/readsd
    ${copy_commands}
    COMMENT "Laying out the program folder in ${PINWRIGHT_APP_DIR}")

# The read card's script: the device set in readsd/ runs it from the card.
file(GLOB readsd_data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/readsd/*)
foreach(file ${readsd_data})
    add_custom_command(TARGET program_folder POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${PINWRIGHT_APP_DIR}/readsd/)
endforeach()

include(DeviceSets)
