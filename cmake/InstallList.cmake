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

# A path travels through CMake's lists encoded: a ';' in it would split it
# in two, and brackets or a backslash change where a list splits. Each of
# these becomes '%' and its code ('%' itself first on the way in, last on
# the way out), so a '%' only ever starts a code in an encoded text.
function(braxolt_path_recode out text direction)
  set(_codes 25 3B 5B 5D 5C)
  if(direction STREQUAL "DECODE")
    list(REVERSE _codes)
  endif()
  foreach(_code IN LISTS _codes)
    math(EXPR _n "0x${_code}")
    string(ASCII ${_n} _char)
    if(direction STREQUAL "DECODE")
      string(REPLACE "%${_code}" "${_char}" text "${text}")
    else()
      string(REPLACE "${_char}" "%${_code}" text "${text}")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(braxolt_path_encode out text)
  braxolt_path_recode(_text "${text}" ENCODE)
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()

function(braxolt_path_decode out text)
  braxolt_path_recode(_text "${text}" DECODE)
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()

# The files of a list (encoded), without its heading: a line a file, read
# whole (file(STRINGS) would split a line at a ';' as well).
function(braxolt_install_list_read out list)
  set(_files "")
  if(EXISTS "${list}")
    file(READ "${list}" _text)
    braxolt_path_encode(_text "${_text}")
    string(REPLACE "\n" ";" _lines "${_text}")
    foreach(_line IN LISTS _lines)
      if(NOT _line STREQUAL "" AND NOT _line MATCHES "^#")
        list(APPEND _files "${_line}")
      endif()
    endforeach()
  endif()
  set(${out} "${_files}" PARENT_SCOPE)
endfunction()

# Writes the list (files encoded) whole or not at all: a list cut short
# would leave files behind at the uninstall.
function(braxolt_install_list_write list root files)
  if(NOT files)
    file(REMOVE "${list}")
    return()
  endif()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  string(REPLACE ";" "\n" _text "${files}")
  braxolt_path_decode(_text "${_text}")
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
  # The manifest names each file as it will be used, without DESTDIR, all
  # joined with ';', even a ';' of a name. Below the prefix a name holds one
  # only where the prefix does: the prefix is taken whole before the split.
  braxolt_path_encode(_manifest "${CMAKE_INSTALL_MANIFEST_FILES}")
  braxolt_path_encode(_prefix "${CMAKE_INSTALL_PREFIX}")
  string(REPLACE "${_prefix}" "%P" _manifest "${_manifest}")
  string(REPLACE "%3B" ";" _manifest "${_manifest}")
  string(REPLACE "%P" "${_prefix}" _manifest "${_manifest}")
  # Recorded absolute: the install took a relative DESTDIR from the current
  # folder, the uninstall may run from another.
  set(_written "")
  foreach(_f IN LISTS _manifest)
    braxolt_path_decode(_f "${_f}")
    get_filename_component(_f "$ENV{DESTDIR}${_f}" ABSOLUTE)
    braxolt_path_encode(_f "${_f}")
    list(APPEND _written "${_f}")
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
  foreach(_e IN LISTS _files)
    braxolt_path_decode(_f "${_e}")
    if(EXISTS "${_f}" OR IS_SYMLINK "${_f}")
      file(REMOVE "${_f}")
      if(EXISTS "${_f}" OR IS_SYMLINK "${_f}")
        list(APPEND _left "${_e}")
        continue()
      endif()
      message(STATUS "Removed: ${_f}")
    endif()
    get_filename_component(_dir "${_f}" DIRECTORY)
    braxolt_path_encode(_dir "${_dir}")
    list(APPEND _folders "${_dir}")
  endforeach()
  # Until a round removes nothing: a folder empties when its last subfolder
  # goes.
  list(REMOVE_DUPLICATES _folders)
  set(_removed TRUE)
  while(_removed)
    set(_removed FALSE)
    set(_next "")
    foreach(_e IN LISTS _folders)
      braxolt_path_decode(_dir "${_e}")
      file(RELATIVE_PATH _rel "${_list_ROOT}" "${_dir}")
      if(NOT IS_DIRECTORY "${_dir}" OR IS_SYMLINK "${_dir}" OR _rel MATCHES "^\\.\\.(/|$)"
         OR NOT "/${_rel}/" MATCHES "/${name}/")
        continue()
      endif()
      # The folder's name taken literally by the pattern.
      string(REGEX REPLACE "([][*?])" "[\\1]" _pattern "${_dir}")
      file(GLOB _children LIST_DIRECTORIES true "${_pattern}/*" "${_pattern}/.*")
      if(_children)
        list(APPEND _next "${_e}")
        continue()
      endif()
      file(REMOVE_RECURSE "${_dir}")
      message(STATUS "Removed: ${_dir}/")
      set(_removed TRUE)
      get_filename_component(_up "${_dir}" DIRECTORY)
      braxolt_path_encode(_up "${_up}")
      list(APPEND _next "${_up}")
    endforeach()
    set(_folders "${_next}")
    list(REMOVE_DUPLICATES _folders)
  endwhile()
  braxolt_install_list_write("${_list}" "${_list_ROOT}" "${_left}")
  if(_left)
    string(REPLACE ";" "\n  " _shown "${_left}")
    braxolt_path_decode(_shown "${_shown}")
    message(FATAL_ERROR "Could not remove (run it as the user who installed, e.g. with sudo):\n  ${_shown}")
  endif()
endfunction()

cmake_policy(POP)
