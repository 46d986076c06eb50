# Layers: one library per source folder (every .cpp of the folder, not of its sub-folders).
#
#   hv_layer(<folder> [USES <folder>...] [LINKS <target>...] [WIDGETS])
#
# A layer may include the headers of its own folder and of the folders it USES, directly or
# through them, and nothing else of src/. Only a layer marked WIDGETS (a window folder) may use
# QtWidgets or QtPrintSupport; the others link Qt Core, Gui and Sql through the layers below.
# hv_check_layers() adds a build step that fails on an include outside these rules, naming the
# file and line.

function(hv_layer_target out folder)
  string(REPLACE "/" "_" _t "${folder}")
  set(${out} hv_${_t} PARENT_SCOPE)
endfunction()

function(hv_layer folder)
  cmake_parse_arguments(L "WIDGETS" "" "USES;LINKS" ${ARGN})
  hv_layer_target(name ${folder})
  set(dir ${PROJECT_SOURCE_DIR}/src/${folder})

  # The folders this layer may include: its own and, transitively, those of the layers it uses.
  set(allowed ${folder})
  set(uses_targets)
  foreach(u IN LISTS L_USES)
    get_property(_known GLOBAL PROPERTY HV_LAYER_ALLOWED_${u} SET)
    if(NOT _known)
      message(FATAL_ERROR "layer ${folder} uses ${u}, which is not declared above it")
    endif()
    get_property(_a GLOBAL PROPERTY HV_LAYER_ALLOWED_${u})
    list(APPEND allowed ${_a})
    hv_layer_target(_ut ${u})
    list(APPEND uses_targets ${_ut})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY HV_LAYER_ALLOWED_${folder} ${allowed})
  set_property(GLOBAL APPEND PROPERTY HV_LAYERS ${folder})
  if(L_WIDGETS)
    set_property(GLOBAL PROPERTY HV_LAYER_WIDGETS_${folder} ON)
  else()
    set_property(GLOBAL PROPERTY HV_LAYER_WIDGETS_${folder} OFF)
  endif()

  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER _src EXCLUDE REGEX ".*_main\\.cpp$")
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX ".*\\.cpp$")
  if(NOT _cpp)
    # A folder that holds no sources yet is a library of its dependencies alone.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${uses_targets} ${L_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  # The Qt headers nearly every file of a layer reads are parsed once for the layer.
  if(HV_PCH)
    target_precompile_headers(${name} PRIVATE <QString> <QStringList> <QVariant> <QDate> <QHash> <vector> <functional> <memory>)
    if(L_WIDGETS)
      target_precompile_headers(${name} PRIVATE <QWidget> <QLabel> <QPushButton> <QLineEdit> <QBoxLayout> <QTimer> <QKeyEvent>)
    endif()
  endif()
  target_link_libraries(${name} PUBLIC ${uses_targets} ${L_LINKS})
  if(TARGET hv_check_layers)
    add_dependencies(${name} hv_check_layers)
  endif()
endfunction()

# Writes the layer table for the check and adds the check as a build step that every layer
# library waits for. Call before the first hv_layer().
function(hv_check_layers_begin)
  add_custom_target(hv_check_layers ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/src -DTABLE=${CMAKE_BINARY_DIR}/layers.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking the includes of every layer"
    VERBATIM)
endfunction()

function(hv_check_layers_end)
  get_property(layers GLOBAL PROPERTY HV_LAYERS)
  set(table "")
  foreach(l IN LISTS layers)
    get_property(a GLOBAL PROPERTY HV_LAYER_ALLOWED_${l})
    get_property(w GLOBAL PROPERTY HV_LAYER_WIDGETS_${l})
    string(REPLACE ";" " " a "${a}")
    string(APPEND table "${l}|${w}|${a}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${table}")
endfunction()

# One test program per test folder: every .cpp of the folder. Each program is one test of ctest,
# which runs all its cases in one process (a failure names its cases in the output); with
# HV_TEST_PER_CASE each case is a test of its own, listed from the program before the tests run.
function(hv_test name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # The folder of the test sources, where their reference files are kept (support/ReferenceFile.h).
  target_compile_definitions(${name} PRIVATE HV_TEST_SOURCE_DIR="${dir}")
  target_link_libraries(${name} PRIVATE ${ARGN} hv_testsupport GTest::gtest GTest::gmock)
  # The test files of a program share most of what they include (Qt, GoogleTest, the layers):
  # compiled a few at a time in one unit, the headers are parsed once per batch instead of once
  # per file. A file whose private helpers clash with another's is listed in HV_TEST_UNITY_SKIP.
  if(HV_TEST_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HV_TEST_UNITY_BATCH})
    # A fixture in a file's anonymous namespace with its TEST_F outside is what each file means on
    # its own; only in a unit of several files does the compiler see the fixture come from an
    # included file and warn about linkage the single file never has.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    foreach(f IN LISTS _src)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${f})
      if(rel IN_LIST HV_TEST_UNITY_SKIP)
        set_source_files_properties(${f} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  set(env "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
  if(HV_TEST_PER_CASE)
    gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "${env}"
      DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()
