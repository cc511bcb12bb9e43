# SPDX-License-Identifier: GPL-3.0-or-later
# Installation (GNU layout) and the Debian package.
#
#   bin/pinwright, bin/pinwright-cli
#   share/pinwright/          the data an installed program seeds each user's
#                             program folder from: the templates, writesd/ and
#                             readsd/, laid out as the build's program folder
#   share/applications/, share/icons/hicolor/, share/metainfo/, share/man/man1/
#   share/doc/pinwright/guide/ the user guide (cmake/Guide.cmake)
#
# `cpack -G DEB` in the build folder makes pinwright_<version>_<arch>.deb with
# its dependencies computed from the binaries (dpkg-shlibdeps).
include(GNUInstallDirs)

set(PINWRIGHT_APP_ID io.github.pinwright.Pinwright)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(shared_data_dir ${CMAKE_INSTALL_DATADIR}/pinwright)

install(TARGETS pinwright pinwright-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The program folder's data, as cmake/ProgramFolder.cmake and DeviceSets.cmake
# lay it out beside the built editor.
install(FILES ${shipped_data} DESTINATION ${shared_data_dir})
foreach(device_set writesd readsd)
    install(TARGETS quellrunner RUNTIME DESTINATION ${shared_data_dir}/${device_set})
    install(TARGETS qrx_copy qrx_notice qrx_tap qrx_exec qrx_wait
            LIBRARY DESTINATION ${shared_data_dir}/${device_set})
endforeach()
install(FILES ${readsd_data} DESTINATION ${shared_data_dir}/readsd)

include(Guide)

# Desktop integration.
install(FILES ${packaging_dir}/${PINWRIGHT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${PINWRIGHT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_dir}/${PINWRIGHT_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The bitmap icons are rendered from the SVG at build time (librsvg2-bin).
find_program(PINWRIGHT_RSVG_CONVERT rsvg-convert)
if(PINWRIGHT_RSVG_CONVERT)
    set(icon_files)
    foreach(size 48 256)
        set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${PINWRIGHT_APP_ID}.png)
        add_custom_command(
            OUTPUT ${icon}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
            COMMAND ${PINWRIGHT_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon}
                    ${packaging_dir}/${PINWRIGHT_APP_ID}.svg
            DEPENDS ${packaging_dir}/${PINWRIGHT_APP_ID}.svg
            COMMENT "Rendering the ${size} px icon")
        list(APPEND icon_files ${icon})
        install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(icons ALL DEPENDS ${icon_files})
else()
    message(STATUS "rsvg-convert not found: the 48 and 256 px icons are not installed")
endif()

# The manual page of pinwright-cli, compressed as Debian keeps manual pages.
find_program(PINWRIGHT_GZIP gzip)
set(manual_page ${packaging_dir}/pinwright-cli.1)
if(PINWRIGHT_GZIP)
    set(manual_page_gz ${CMAKE_CURRENT_BINARY_DIR}/pinwright-cli.1.gz)
    add_custom_command(
        OUTPUT ${manual_page_gz}
        COMMAND ${PINWRIGHT_GZIP} -9 -n -c ${manual_page} > ${manual_page_gz}
        DEPENDS ${manual_page}
        COMMENT "Compressing the manual page of pinwright-cli")
    add_custom_target(manual_page ALL DEPENDS ${manual_page_gz})
    install(FILES ${manual_page_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The Debian package.
# The licence: the package's copyright file, the full text beside it.
install(FILES ${packaging_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pinwright)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pinwright)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_PACKAGE_NAME pinwright)
set(CPACK_PACKAGE_VENDOR "The Pinwright developers")
set(CPACK_PACKAGE_CONTACT "The Pinwright developers <pinwright@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point editor for Japanese car navigation devices")
set(CPACK_PACKAGE_DESCRIPTION
    "Pinwright keeps points of interest for Japanese car navigation devices and moves them\n"
    "into and out of those devices: pages of points, points added from pasted map addresses,\n"
    "device files (RegisteredInfo.bin, FavList.txt, .poi) read and written, and SD cards\n"
    "built that carry the device-side runner. pinwright-cli does the same conversions\n"
    "from the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/pinwright/pinwright")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Japanese texts of the window need a Japanese font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
# Qt's own Japanese texts for the standard dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
include(CPack)
