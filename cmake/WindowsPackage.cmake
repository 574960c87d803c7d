# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as its users get it: an installer (NSIS) and a zip with the executable, its
# licence and a short readme, both named colormark-<version>-win64.
install(TARGETS colormark RUNTIME DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES dist/windows/README.txt DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME colormark-${PROJECT_VERSION}-win64)
# The installer adds -setup to that name (CPackOptions.cmake runs for each generator).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackOptions.cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Colormark)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Colormark)
# Our own NSIS.template.in: a per-user install, which CMake's own template does not offer.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
set(CPACK_NSIS_DISPLAY_NAME "${COLORMARK_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${COLORMARK_NAME}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/dist/icons/org.colormark.Colormark.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/dist/icons/org.colormark.Colormark.ico)
