# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's program folder and installation.
#
# The program folder (build/<preset>/app) is the portable program: the
# editor and the tool beside the DLLs they load (Qt, QuaZip, zlib, the mingw
# runtime), Qt's platforms/, styles/, imageformats/ and tls/ plug-ins, Qt's
# Japanese texts, a qt.conf that points Qt at them, and the shipped data with
# writesd/ and readsd/ (cmake/ProgramFolder.cmake). Mapdata03.txt beside the
# editor makes it use this folder as its program folder.
#
# The installation (what the installer carries, scripts/build-windows.sh):
#   bin/        the same programs, DLLs, plug-ins and qt.conf
#   share/pinwright/  the data each user's program folder (%APPDATA%\pinwright)
#               is seeded from, as on Linux
#   share/pinwright.ico  the icon of the Start-menu entry
set(mingw_runtime_dirs /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib
                       /usr/x86_64-w64-mingw32/bin)
set(windows_dlls)
foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll zlib1.dll)
    find_file(dll_${name} ${name} PATHS ${mingw_runtime_dirs} NO_DEFAULT_PATH
              NO_CMAKE_FIND_ROOT_PATH)
    if(NOT dll_${name})
        message(FATAL_ERROR "${name} is missing (mingw-w64 runtime, libz-mingw-w64)")
    endif()
    list(APPEND windows_dlls ${dll_${name}})
endforeach()

set(qt_prefix ${QT6_INSTALL_PREFIX})
foreach(module Core Gui Widgets Network)
    list(APPEND windows_dlls ${qt_prefix}/bin/Qt6${module}.dll)
endforeach()
file(GLOB quazip_dll ${qt_prefix}/bin/libquazip*.dll)
if(NOT quazip_dll)
    message(FATAL_ERROR "QuaZip's DLL is missing in ${qt_prefix}/bin")
endif()
list(APPEND windows_dlls ${quazip_dll})

set(qt_plugin_files)
# qoffscreen: pinwright-cli map draws its picture without a display.
foreach(plugin platforms/qwindows platforms/qoffscreen styles/qwindowsvistastyle imageformats/qgif
        imageformats/qico imageformats/qjpeg tls/qschannelbackend tls/qcertonlybackend)
    set(file ${qt_prefix}/${QT6_INSTALL_PLUGINS}/${plugin}.dll)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "Qt plug-in ${plugin} is missing in the SDK: ${file}")
    endif()
    list(APPEND qt_plugin_files ${plugin})
endforeach()

# Qt's own Japanese texts (dialog buttons) come from the build machine's Qt.
set(qt_japanese ${QT6_HOST_PATH}/share/qt6/translations/qtbase_ja.qm)
if(NOT EXISTS ${qt_japanese})
    set(qt_japanese /usr/share/qt6/translations/qtbase_ja.qm)
endif()

set(qt_conf ${CMAKE_CURRENT_BINARY_DIR}/qt.conf)
file(WRITE ${qt_conf} "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")

set(runtime_commands)
foreach(dll ${windows_dlls})
    list(APPEND runtime_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dll}
         ${PINWRIGHT_APP_DIR}/)
endforeach()
foreach(plugin ${qt_plugin_files})
    get_filename_component(plugin_dir ${plugin} DIRECTORY)
    list(APPEND runtime_commands
         COMMAND ${CMAKE_COMMAND} -E make_directory ${PINWRIGHT_APP_DIR}/${plugin_dir}
         COMMAND ${CMAKE_COMMAND} -E copy_if_different
                 ${qt_prefix}/${QT6_INSTALL_PLUGINS}/${plugin}.dll ${PINWRIGHT_APP_DIR}/${plugin_dir}/)
endforeach()
if(EXISTS ${qt_japanese})
    list(APPEND runtime_commands
         COMMAND ${CMAKE_COMMAND} -E make_directory ${PINWRIGHT_APP_DIR}/translations
         COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_japanese} ${PINWRIGHT_APP_DIR}/translations/)
endif()
add_custom_target(windows_runtime ALL ${runtime_commands}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_conf} ${PINWRIGHT_APP_DIR}/
    COMMENT "Copying the Qt and mingw DLLs and Qt's plug-ins into ${PINWRIGHT_APP_DIR}")
add_dependencies(program_folder windows_runtime)

# Test programs outside the program folder find the DLLs there (WINEPATH) and
# Qt's plug-ins in the SDK.
set(PINWRIGHT_WINE_PATH "Z:${PINWRIGHT_APP_DIR}")
set(PINWRIGHT_WINE_PLUGIN_PATH "Z:${qt_prefix}/${QT6_INSTALL_PLUGINS}")

# The installation.
install(TARGETS pinwright pinwright-cli RUNTIME DESTINATION bin)
install(FILES ${windows_dlls} ${qt_conf} DESTINATION bin)
foreach(plugin ${qt_plugin_files})
    get_filename_component(plugin_dir ${plugin} DIRECTORY)
    install(FILES ${qt_prefix}/${QT6_INSTALL_PLUGINS}/${plugin}.dll DESTINATION bin/${plugin_dir})
endforeach()
if(EXISTS ${qt_japanese})
    install(FILES ${qt_japanese} DESTINATION bin/translations)
endif()
set(shared_data_dir share/pinwright)
install(FILES ${shipped_data} DESTINATION ${shared_data_dir})
foreach(device_set writesd readsd)
    install(TARGETS quellrunner RUNTIME DESTINATION ${shared_data_dir}/${device_set})
    install(TARGETS qrx_copy qrx_notice qrx_tap qrx_exec qrx_wait
            LIBRARY DESTINATION ${shared_data_dir}/${device_set}
            RUNTIME DESTINATION ${shared_data_dir}/${device_set})
endforeach()
install(FILES ${readsd_data} DESTINATION ${shared_data_dir}/readsd)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/pinwright)
include(Guide)
