# The Debian package, built by CPack from the installation above:
# build/sorbane_<version>_<arch>.deb (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorbane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "L'équipe Sorbane <sorbane@sorbane.github.io>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from the binary; the rest is what it loads at run time: the
# platform plugins of Qt and the font its windows are measured for. The help
# opens through xdg-open in a viewer of compiled help documents.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm, xdg-utils, file")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "simulator of a number-draw game
Sorbane simulates a number-draw game played on the numbers 1 to 28: each
draw picks 7 blue numbers and 5 bonus numbers. The player plays 7, 8 or 9
numbers, drawn at random or typed in, runs one draw or runs of 100 to
100 000 draws, and sees how often the numbers would have won, and how much.
No money is played. The user interface and the help are in French.")

include(CPack)
