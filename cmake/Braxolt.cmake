# Helpers shared by the subsystem folders.

# Where the tests of a sanitizer build leave their sanitizer reports.
set(BRAXOLT_SANITIZER_REPORTS ${CMAKE_BINARY_DIR}/sanitizer-reports)

# braxolt_library(<name> [DIR <dir>])
# A static library of every source below the calling folder (recursively),
# except main.cpp. New files are picked up at the next build.
function(braxolt_library name)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  if(NOT _src)
    set(_src ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_compile_definitions(${name} PUBLIC QT_DEPRECATED_WARNINGS)
  target_link_libraries(${name} PUBLIC
    Qt5::Widgets Qt5::Network Qt5::Multimedia Qt5::Svg Qt5::DBus
    PkgConfig::HIDAPI PkgConfig::CJSON PkgConfig::TINYXML PkgConfig::UDEV
    PkgConfig::X11 PkgConfig::PULSE PkgConfig::FFTW)
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
  if(BRAXOLT_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BRAXOLT_UNITY_BATCH})
    # Sources of one library share a unit: their file-local names must
    # differ. X11's headers define words (Status, Bool, None) that Qt's
    # use, so the files that include them stay on their own.
    foreach(_f IN LISTS _src)
      if(_f MATCHES "\\.cpp$")
        file(STRINGS ${_f} _x11 REGEX "#include <X11/")
        if(_x11)
          set_source_files_properties(${_f} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endforeach()
  endif()
  # moc/uic must run again when the glob picks up new files; Ninja's autogen
  # step only watches the files it parsed before, so drop its stamp when the
  # set of files changes.
  set(_list ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  set(_old "")
  if(EXISTS ${_list})
    file(READ ${_list} _old)
  endif()
  if(NOT _old STREQUAL "${_src}")
    file(WRITE ${_list} "${_src}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
endfunction()

# Links a program or test with every subsystem library and the compiled-in
# resource tree (an object library, so its registration always runs).
function(braxolt_link target)
  target_link_libraries(${target} PRIVATE braxolt_libs braxolt_resources)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# braxolt_test(<name> SOURCES <files...> [LABELS <labels...>] [TIMEOUT <s>] [XVFB] [UI_FORMS])
# A QtTest executable registered with CTest. Widgets run offscreen unless
# XVFB is given (then the test wrapper starts its own X server). UI_FORMS:
# the test includes the ui library's generated form headers instead of
# generating second copies.
function(braxolt_test name)
  cmake_parse_arguments(T "XVFB;UI_FORMS" "TIMEOUT" "SOURCES;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  braxolt_link(${name})
  target_link_libraries(${name} PRIVATE Qt5::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(T_UI_FORMS)
    set_target_properties(${name} PROPERTIES AUTOUIC OFF)
    target_include_directories(${name} PRIVATE ${CMAKE_BINARY_DIR}/ui/braxolt_ui_autogen/include)
    add_dependencies(${name} braxolt_ui)
  endif()
  # A home of the test's own, with its own XDG data and config folders
  # whatever the caller's environment names: the program keeps its
  # settings, profiles and logs there, tests run side by side (other
  # checkouts on the machine run tests of the same name), and none of them
  # may reach the user's files.
  set(_home ${CMAKE_BINARY_DIR}/testhome/${name})
  file(MAKE_DIRECTORY ${_home})
  set(_env "HOME=${_home};XDG_DATA_HOME=${_home}/.local/share;XDG_CONFIG_HOME=${_home}/.config")
  if(T_XVFB)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/run-xvfb.sh $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
    list(APPEND _env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # Instrumented code runs a few times slower. Every process the test
  # starts (the program, a child, the test itself) writes its sanitizer
  # reports to files <test>.<program>.<pid> in one folder instead of to an
  # output that a test may keep to itself; .ci/sanitize fails on any file
  # there. A sanitizer may take log_path from any of the three variables,
  # the last it reads winning: all three carry it.
  if(BRAXOLT_SANITIZE)
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
    file(MAKE_DIRECTORY ${BRAXOLT_SANITIZER_REPORTS})
    set(_log ":log_path='${BRAXOLT_SANITIZER_REPORTS}/${name}':log_exe_name=1")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION
      "ASAN_OPTIONS=string_append:${_log};LSAN_OPTIONS=string_append:${_log};UBSAN_OPTIONS=string_append:${_log}")
  endif()
  # QtTest stops a test function after five minutes of its own, whatever
  # CTest allows: a function that builds the program took longer on a small
  # or busy machine and was stopped there. Each function may take the whole
  # test's time (sanitizer factor included), so CTest's limit is the one that
  # counts. ENVIRONMENT set again after this would replace the list: a test
  # that needs more variables appends to it.
  math(EXPR _functionMs "${T_TIMEOUT} * 1000")
  list(APPEND _env "QTEST_FUNCTION_TIMEOUT=${_functionMs}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  add_dependencies(${name} braxolt_translations)
endfunction()
