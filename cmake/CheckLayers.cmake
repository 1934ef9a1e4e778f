# Checks that every library includes only headers of its own layer or of the
# layers below it, and that the lighting engines include no widget header.
#
#   cmake -DROOT=<source folder> [-DQT_WIDGETS_DIR=<QtWidgets include folder>] -P CheckLayers.cmake
#
# Layers, lowest first. A folder's library sits in the layer of the folder's
# name; the emulated devices implement the device transport and sit just
# above it. An include counts when the file it names is found beside the
# including file or under ROOT; headers of Qt, the system and the build's
# generated forms are not ours and do not count.
cmake_minimum_required(VERSION 3.24)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT is not set")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(_layers platform config device tests/emulator lighting widgets ui app)
list(FIND _layers lighting _lighting)

# The layer index of a path relative to ROOT; -1 outside every layer.
function(_layer_of relative out)
  set(_index -1)
  set(_i 0)
  foreach(_layer IN LISTS _layers)
    string(LENGTH "${_layer}/" _n)
    string(SUBSTRING "${relative}" 0 ${_n} _head)
    if(_head STREQUAL "${_layer}/")
      set(_index ${_i})
    endif()
    math(EXPR _i "${_i} + 1")
  endforeach()
  set(${out} ${_index} PARENT_SCOPE)
endfunction()

set(_failures "")
foreach(_layer IN LISTS _layers)
  if(NOT IS_DIRECTORY "${ROOT}/${_layer}")
    continue()
  endif()
  file(GLOB_RECURSE _files "${ROOT}/${_layer}/*.h" "${ROOT}/${_layer}/*.cpp")
  foreach(_file IN LISTS _files)
    file(RELATIVE_PATH _from "${ROOT}" "${_file}")
    _layer_of("${_from}" _fromLayer)
    get_filename_component(_dir "${_file}" DIRECTORY)
    file(STRINGS "${_file}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" _include "${_line}")
      if(_fromLayer EQUAL _lighting AND QT_WIDGETS_DIR AND (EXISTS "${QT_WIDGETS_DIR}/${_include}"
                                                    OR _include MATCHES "^QtWidgets/"))
        string(APPEND _failures "  ${_from} includes the widget header ${_include}: the lighting engines paint through an interface\n")
        continue()
      endif()
      if(EXISTS "${_dir}/${_include}" AND NOT IS_DIRECTORY "${_dir}/${_include}")
        get_filename_component(_target "${_dir}/${_include}" ABSOLUTE)
      elseif(EXISTS "${ROOT}/${_include}" AND NOT IS_DIRECTORY "${ROOT}/${_include}")
        get_filename_component(_target "${ROOT}/${_include}" ABSOLUTE)
      else()
        continue()
      endif()
      file(RELATIVE_PATH _to "${ROOT}" "${_target}")
      _layer_of("${_to}" _toLayer)
      if(_toLayer GREATER _fromLayer)
        list(GET _layers ${_fromLayer} _lower)
        list(GET _layers ${_toLayer} _higher)
        string(APPEND _failures "  ${_from} includes ${_to}: ${_lower} stands below ${_higher}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_failures)
  string(REPLACE ";" " < " _order "${_layers}")
  message(FATAL_ERROR "A library includes a header of a library above it (layers: ${_order}):\n${_failures}"
                      "What a lower library needs of a higher one goes through an interface the lower one declares.")
endif()
