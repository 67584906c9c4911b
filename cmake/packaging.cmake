# SPDX-License-Identifier: MIT
# The packages of the program: cpack --config <build>/CPackConfig.cmake
#   Linux:   a Debian package.
#   Windows: an installer (NSIS) and a portable .zip, both of the one statically linked exe.
set(CPACK_PACKAGE_NAME sethulp)
set(CPACK_PACKAGE_VENDOR "sethulp")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "helper for the card game of sets: finds every set among twelve cards")
set(CPACK_PACKAGE_DESCRIPTION "Lay twelve cards on the table, by hand or dealt at random, and \
see every set among them. All texts are Dutch.")

if(WIN32)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/LEESMIJ.txt DESTINATION .)
    # The licences of every library linked into what ships, which scripts/build-windows.sh has
    # scripts/windows-notices.py make from the linker's maps before it packages.
    install(FILES ${PROJECT_BINARY_DIR}/LICENTIES.txt DESTINATION .)
    foreach(shipped sethulp sethulp_reader)
        target_link_options(${shipped} PRIVATE "LINKER:-Map=$<TARGET_FILE:${shipped}>.map")
    endforeach()
    set(CPACK_GENERATOR "NSIS;ZIP")
    set(CPACK_SYSTEM_NAME win64)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "sethulp")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "sethulp")
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
    # The program lies in the installation folder itself; one Start-menu shortcut to it.
    set(CPACK_PACKAGE_EXECUTABLES "sethulp;Set-hulp")
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_PACKAGE_NAME "Set-hulp")
    set(CPACK_NSIS_DISPLAY_NAME "Set-hulp")
    set(CPACK_NSIS_INSTALLED_ICON_NAME sethulp.exe)
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/sethulp.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/sethulp.ico)
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    # A 64-bit installer for a 64-bit program: it writes the registry's own view and runs
    # where only 64-bit Windows programs can (Wine without its 32-bit half).
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
    set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_CONTACT "sethulp <sethulp@example.org>")
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # The fonts the layout was drawn for; the libraries (Qt's, and OpenCV's for the picture
    # reader module) come from what the program and the module link.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
endif()
include(CPack)
