# The Debian package: `cpack` in the build folder, after the program is built
# (cmake --build build --target braxolt), packs what `cmake --install` puts in
# place, under /usr.

# Installing or packing takes what is built and builds nothing: the program
# target already makes every file the install takes, and the hundred test
# programs have no place in a package.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME braxolt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The BRAXOLT developers")
set(CPACK_PACKAGE_CONTACT "The BRAXOLT developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration utility for USB gaming keyboards and mice")
set(CPACK_PACKAGE_DESCRIPTION "Sets the lighting effects, key assignments, macros, profiles, mouse DPI \
and report rate, and updates the firmware of the supported keyboards and \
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
include(CPack)
