# The Debian package: `cpack` in the build folder, after the program and its
# manual page are built (cmake --build build --target braxolt braxolt_manual),
# packs what `cmake --install` puts in place, under /usr.

# Installing or packing takes what is built and builds nothing: the program's
# and the manual page's targets make every file the install takes, and the
# hundred test programs have no place in a package.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
# Packing installs the one component every rule is in, by name: such an
# install writes install_manifest_Unspecified.txt, not the
# install_manifest.txt of the user's own `cmake --install` (which a
# `sudo cmake --install` leaves owned by root, where packing would fail).
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
set(CPACK_PACKAGE_NAME braxolt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The BRAXOLT developers")
set(CPACK_PACKAGE_CONTACT ${BRAXOLT_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${BRAXOLT_SUMMARY})
# Lines of at most 80 characters: the package tools show them as they stand.
set(CPACK_PACKAGE_DESCRIPTION "Sets the lighting effects, key assignments, macros, profiles, mouse DPI
and report rate, and updates the firmware of the supported keyboards and
mice. Its udev rules give the user at the computer access to the devices.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the program links come from dpkg-shlibdeps; the icon font is
# read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-font-awesome")
# Japanese, Korean and Chinese captions show empty boxes without a CJK font;
# Qt's own dialogs (file choosers, standard buttons) stay in English without
# Qt's catalogues; the music lighting effect listens through a PulseAudio
# server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qttranslations5-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pulseaudio | pipewire-pulse")
include(CPack)
