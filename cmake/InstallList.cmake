# The list of files that `cmake --install` from this build wrote into one
# destination (DESTDIR and prefix), kept in the build folder, one list per
# destination: another install from the same build (into a scratch prefix,
# a package's staging) leaves the lists of other destinations as they are.
# Runs in script mode: at the end of each install and from uninstall.cmake.
# The functions keep the policies of the project, not the caller's defaults.
cmake_policy(PUSH)
cmake_policy(VERSION 3.24)

# The list of the destination <root> (DESTDIR and prefix as given; relative
# ones are taken from the current folder, as the install takes them).
function(braxolt_install_list out lists root)
  get_filename_component(_root "${root}" ABSOLUTE)
  string(MD5 _key "${_root}")
  set(${out} "${lists}/${_key}.txt" PARENT_SCOPE)
  set(${out}_ROOT "${_root}" PARENT_SCOPE)
endfunction()

# The files of a list, without its heading.
function(braxolt_install_list_read out list)
  set(_files "")
  if(EXISTS "${list}")
    file(STRINGS "${list}" _lines)
    foreach(_line IN LISTS _lines)
      if(NOT _line MATCHES "^#")
        list(APPEND _files "${_line}")
      endif()
    endforeach()
  endif()
  set(${out} "${_files}" PARENT_SCOPE)
endfunction()

# Writes the list whole or not at all: a list cut short would leave files
# behind at the uninstall.
function(braxolt_install_list_write list root files)
  if(NOT files)
    file(REMOVE "${list}")
    return()
  endif()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  string(REPLACE ";" "\n" _text "${files}")
  file(WRITE "${list}.new" "# Installed into ${root}\n${_text}\n")
  file(RENAME "${list}.new" "${list}")
endfunction()

# At the end of an install: adds the files it wrote to its destination's
# list (an earlier install there may have written files this one did not).
# CPack's install into its staging folder is no user's install.
function(braxolt_record_install lists)
  get_cmake_property(_role CMAKE_ROLE)
  if(_role STREQUAL "CPACK")
    return()
  endif()
  # The manifest names each file as it will be used, without DESTDIR.
  set(_written "")
  foreach(_f IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND _written "$ENV{DESTDIR}${_f}")
  endforeach()
  braxolt_install_list(_list "${lists}" "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  braxolt_install_list_read(_files "${_list}")
  list(APPEND _files ${_written})
  file(MAKE_DIRECTORY "${lists}")
  braxolt_install_list_write("${_list}" "${_list_ROOT}" "${_files}")
endfunction()

# CMake writes its own manifest of the last install into the build folder
# next, over the one before: after a `sudo cmake --install` that one is
# root's, and the user's own install into ~/.local would fail on it, its
# files all in place. The folder is the user's, so the old manifest can go.
function(braxolt_free_manifest build)
  if(CMAKE_INSTALL_COMPONENT)
    set(_manifest "${build}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
  else()
    set(_manifest "${build}/install_manifest.txt")
  endif()
  if(EXISTS "${_manifest}")
    execute_process(COMMAND test -w "${_manifest}" RESULT_VARIABLE _unwritable)
    if(_unwritable)
      file(REMOVE "${_manifest}")
    endif()
  endif()
endfunction()

# Removes every file of the destination's list, then the folders named after
# the program (<prefix>/share/<name>/..., the documentation folder) that are
# left empty; shared folders (bin, share/applications) stay. A file that
# cannot be removed stays in the list and fails the run, so that it can be
# run again (with sudo).
function(braxolt_uninstall lists root name)
  braxolt_install_list(_list "${lists}" "${root}")
  if(NOT EXISTS "${_list}")
    message(FATAL_ERROR "Nothing was installed into ${_list_ROOT} from this build "
                        "(give the prefix of the install: cmake -D PREFIX=<prefix> -P uninstall.cmake).")
  endif()
  braxolt_install_list_read(_files "${_list}")
  set(_left "")
  set(_folders "")
  foreach(_f IN LISTS _files)
    if(EXISTS "${_f}" OR IS_SYMLINK "${_f}")
      file(REMOVE "${_f}")
      if(EXISTS "${_f}" OR IS_SYMLINK "${_f}")
        list(APPEND _left "${_f}")
        continue()
      endif()
      message(STATUS "Removed: ${_f}")
    endif()
    get_filename_component(_dir "${_f}" DIRECTORY)
    list(APPEND _folders "${_dir}")
  endforeach()
  # Until a round removes nothing: a folder empties when its last subfolder
  # goes.
  list(REMOVE_DUPLICATES _folders)
  set(_removed TRUE)
  while(_removed)
    set(_removed FALSE)
    set(_next "")
    foreach(_dir IN LISTS _folders)
      file(RELATIVE_PATH _rel "${_list_ROOT}" "${_dir}")
      if(NOT IS_DIRECTORY "${_dir}" OR IS_SYMLINK "${_dir}" OR _rel MATCHES "^\\.\\.(/|$)"
         OR NOT "/${_rel}/" MATCHES "/${name}/")
        continue()
      endif()
      file(GLOB _children LIST_DIRECTORIES true "${_dir}/*" "${_dir}/.*")
      if(_children)
        list(APPEND _next "${_dir}")
        continue()
      endif()
      file(REMOVE_RECURSE "${_dir}")
      message(STATUS "Removed: ${_dir}/")
      set(_removed TRUE)
      get_filename_component(_up "${_dir}" DIRECTORY)
      list(APPEND _next "${_up}")
    endforeach()
    set(_folders "${_next}")
    list(REMOVE_DUPLICATES _folders)
  endwhile()
  braxolt_install_list_write("${_list}" "${_list_ROOT}" "${_left}")
  if(_left)
    string(REPLACE ";" "\n  " _shown "${_left}")
    message(FATAL_ERROR "Could not remove (run it as the user who installed, e.g. with sudo):\n  ${_shown}")
  endif()
endfunction()

cmake_policy(POP)
