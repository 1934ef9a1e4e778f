# The uninstall of what `cmake --install` wrote:
#   cmake -P build/uninstall.cmake                  (the configured prefix)
#   cmake -D PREFIX=<prefix> -P build/uninstall.cmake
# or `cmake --build build --target uninstall`. Each install from this build
# records the files it wrote in a list of its own destination (see
# InstallList.cmake), so the uninstall of one prefix removes exactly what was
# installed there, whatever was installed elsewhere or packed since. CMake's
# own install_manifest.txt holds only the last install of any kind.
#
# Included last: the recording runs after every other install rule.
set(BRAXOLT_INSTALL_LISTS ${CMAKE_BINARY_DIR}/install-lists)
# Made by the user who configures: an install with sudo adds a root-owned
# list, and a later install elsewhere can still add its own beside it.
file(MAKE_DIRECTORY ${BRAXOLT_INSTALL_LISTS})
install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/InstallList.cmake\")
braxolt_record_install(\"${BRAXOLT_INSTALL_LISTS}\")
braxolt_free_manifest(\"${CMAKE_BINARY_DIR}\")")
configure_file(${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake VERBATIM)
