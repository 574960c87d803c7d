# SPDX-License-Identifier: GPL-3.0-or-later
# Installation where freedesktop conventions put things, and a Debian package of it.
include(GNUInstallDirs)
set(COLORMARK_APP_ID org.colormark.Colormark)
install(TARGETS colormark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES dist/${COLORMARK_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${COLORMARK_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES dist/icons/${COLORMARK_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The licence as Debian packages carry it, under the package's own name.
install(FILES dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(size 16 32 48 64 128 256)
    install(FILES dist/icons/${size}x${size}/${COLORMARK_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Libraries come from the binary itself; the window system plugin and the fonts it is drawn
# with are loaded at run time, so they are named here. Times New Roman's stand-in has no Chinese
# or Japanese letters: those come from a sans-serif CJK font (legible at 13 px, where a serif
# CJK face is not), WenQuanYi Micro Hei for Chinese and VL Gothic for Japanese letter shapes;
# Noto CJK, where installed, serves both.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2, fonts-wqy-microhei | fonts-noto-cjk, fonts-vlgothic | fonts-noto-cjk")
# Qt reads JPEG and PNG itself; WebP photos need Qt's extra image readers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
