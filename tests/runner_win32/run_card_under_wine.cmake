# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Quellrunner.exe with the five .QRX under wine, headless, on a card
# folder: the default script copies a file over an existing one, waits, and
# starts a second runner through EXEC, whose command-line script copies
# another file; no copy leaves a temporary file. A third script copies over
# the leftovers of copies cut short by the power, which are put right first,
# and onto a file whose copy fails. A missing command-line script ends with
# -1 (255).
#
#   cmake -DWINE=<wine> -DDEVICE_DIR=<runner and plug-ins> -DWORK_DIR=<scratch> -P <this>

foreach(required WINE DEVICE_DIR WORK_DIR)
    if(NOT ${required})
        message(FATAL_ERROR "${required} is not set")
    endif()
endforeach()

set(card ${WORK_DIR}/SDMMC)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${card})
file(GLOB programs ${DEVICE_DIR}/Quellrunner.exe ${DEVICE_DIR}/*.QRX)
list(LENGTH programs program_count)
if(NOT program_count EQUAL 6)
    message(FATAL_ERROR "expected Quellrunner.exe and five .QRX in ${DEVICE_DIR}: ${programs}")
endif()
file(COPY ${programs} DESTINATION ${card})

# Windows paths of this machine's files: wine's drive Z: is the file system root.
function(windows_path out path)
    string(REPLACE "/" "\\" path "${path}")
    set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()
windows_path(card_w ${card})

file(WRITE ${card}/source.bin "points from the card\n")
file(WRITE ${card}/target.bin "the device's old points, which are longer\n")
file(WRITE ${card}/second.bin "second copy\n")

# Script lines end with CR LF; "｡" (U+FF61) is byte A1 in code page 932.
string(ASCII 161 half_width_stop)
# "コピー" in code page 932: a file name that only a code page 932 reading
# of the script gets right.
string(ASCII 131 82 131 115 129 91 copy_in_sjis)
file(WRITE ${card}/Quellrunner.txt
     "# write card\r\n:NOTICE\r\n\r\nCopy${half_width_stop}\r\n"
     ":COPY\r\n${card_w}\\source.bin\r\n${card_w}\\target.bin\r\n"
     ":WAIT\r\n1\r\n"
     ":EXEC\r\n${card_w}\\Quellrunner.exe\r\n\"${card_w}\\second.txt\"\r\n")
file(WRITE ${card}/second.txt
     ":COPY\r\n${card_w}\\second.bin\r\n${card_w}\\${copy_in_sjis}.bin\r\n")

execute_process(COMMAND ${WINE} ${card}/Quellrunner.exe
                WORKING_DIRECTORY ${card}
                RESULT_VARIABLE exit_code TIMEOUT 120
                OUTPUT_QUIET ERROR_QUIET)
if(NOT exit_code STREQUAL "0")
    message(FATAL_ERROR "Quellrunner.exe on Quellrunner.txt ended with ${exit_code}, not 0")
endif()
file(READ ${card}/target.bin copied)
if(NOT copied STREQUAL "points from the card\n")
    message(FATAL_ERROR "COPY did not replace target.bin; it holds: ${copied}")
endif()

# COPY swaps through "<dest>.new" and "<dest>.old": none of them is left.
function(expect_no_temporary_files name)
    foreach(suffix new old)
        if(EXISTS ${card}/${name}.${suffix})
            message(FATAL_ERROR "COPY left ${name}.${suffix} behind")
        endif()
    endforeach()
endfunction()
expect_no_temporary_files(target.bin)

# EXEC waited up to a second for the second runner; give it time to finish.
foreach(attempt RANGE 100)
    if(EXISTS ${card}/コピー.bin)
        break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.2)
endforeach()
if(NOT EXISTS ${card}/コピー.bin)
    message(FATAL_ERROR "EXEC did not start the second runner on second.txt, "
                        "or it did not read the script's file name コピー.bin from code page 932")
endif()

expect_no_temporary_files(コピー.bin)

# What copies cut short by the power leave, put right before the next copy:
# both.bin was cut between its renames (the old file comes back first, so a
# copy over it succeeds), old.bin after the swap, new.bin while copying. A
# copy onto failed.bin, whose ".new" name a folder takes, fails and keeps the
# old file.
file(WRITE ${card}/both.bin "made afresh by the device\n")
file(WRITE ${card}/both.bin.old "both: old points\n")
file(WRITE ${card}/both.bin.new "both: new poi")
file(WRITE ${card}/old.bin "old: new points\n")
file(WRITE ${card}/old.bin.old "old: old points\n")
file(WRITE ${card}/new.bin "new: old points\n")
file(WRITE ${card}/new.bin.new "new: new po")
file(WRITE ${card}/failed.bin "failed: old points\n")
file(MAKE_DIRECTORY ${card}/failed.bin.new)
set(recover_script "")
foreach(name both old new failed)
    string(APPEND recover_script ":COPY\r\n${card_w}\\source.bin\r\n${card_w}\\${name}.bin\r\n")
endforeach()
file(WRITE ${card}/recover.txt "${recover_script}")
execute_process(COMMAND ${WINE} ${card}/Quellrunner.exe "${card_w}\\recover.txt"
                WORKING_DIRECTORY ${card}
                RESULT_VARIABLE exit_code TIMEOUT 120
                OUTPUT_QUIET ERROR_QUIET)
if(NOT exit_code STREQUAL "0")
    message(FATAL_ERROR "Quellrunner.exe on recover.txt ended with ${exit_code}, not 0")
endif()
foreach(name both old new)
    file(READ ${card}/${name}.bin copied)
    if(NOT copied STREQUAL "points from the card\n")
        message(FATAL_ERROR "COPY after a cut did not replace ${name}.bin; it holds: ${copied}")
    endif()
    expect_no_temporary_files(${name}.bin)
endforeach()
file(READ ${card}/failed.bin kept)
if(NOT kept STREQUAL "failed: old points\n")
    message(FATAL_ERROR "a failed COPY changed failed.bin; it holds: ${kept}")
endif()
if(EXISTS ${card}/failed.bin.old OR NOT IS_DIRECTORY ${card}/failed.bin.new)
    message(FATAL_ERROR "a failed COPY did not leave failed.bin's neighbours as they were")
endif()

execute_process(COMMAND ${WINE} ${card}/Quellrunner.exe "${card_w}\\missing.txt"
                WORKING_DIRECTORY ${card}
                RESULT_VARIABLE exit_code TIMEOUT 120
                OUTPUT_QUIET ERROR_QUIET)
if(NOT exit_code STREQUAL "255")
    message(FATAL_ERROR "Quellrunner.exe on a missing script ended with ${exit_code}, not 255 (-1)")
endif()
message(STATUS "Quellrunner.exe under wine: copied, waited, started, recovered cut copies, "
               "kept the old file of a failed copy, and ended with -1 without script")
