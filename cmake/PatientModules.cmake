# Four shared precompiled headers (core, gui, and the same for tests), each
# built once and reused by every target of its kind: small and few, so the
# build stays quick on two cores. The owners link only what every user of
# their kind links, so the Qt module macros match and the header is used.
set(PC_CORE_PCH <QString> <QStringList> <QList> <QHash> <QMap> <QVariant> <QObject> <QPointer>
    <QJsonObject> <QJsonArray> <QJsonValue> <QJsonDocument> <QDateTime> <QTimer> <functional> <memory>)
set(PC_GUI_PCH ${PC_CORE_PCH} <QWidget> <QLabel> <QPushButton> <QLineEdit> <QBoxLayout> <QPainter>
    <QPixmap> <QFont> <QColor> <QApplication>)
set(PC_TEST_PCH <gtest/gtest.h> <QTest> ${PROJECT_SOURCE_DIR}/tests/support/GTestQt.h)

function(pc_pch_owner name)
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_owner.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
pc_pch_owner(pc_pch_core Qt6::Core)
target_precompile_headers(pc_pch_core PRIVATE ${PC_CORE_PCH})
pc_pch_owner(pc_pch_gui Qt6::Widgets)
target_precompile_headers(pc_pch_gui PRIVATE ${PC_GUI_PCH})
# Qt's test module defines the test folder per directory: the test owners are
# made in that directory, before its tests.
function(pc_test_pch_owners)
  pc_pch_owner(pc_pch_test_core Qt6::Core Qt6::Network Qt6::Test GTest::gtest)
  target_precompile_headers(pc_pch_test_core PRIVATE ${PC_CORE_PCH} ${PC_TEST_PCH})
  pc_pch_owner(pc_pch_test_gui Qt6::Widgets Qt6::Network Qt6::Test GTest::gtest)
  target_precompile_headers(pc_pch_test_gui PRIVATE ${PC_GUI_PCH} ${PC_TEST_PCH})
endfunction()

# Libraries and test executables are unity builds: a batch of sources is one
# compilation, so the Qt and test headers are read once per batch instead of
# once per file. Names private to a source (anonymous namespaces, statics)
# must therefore differ within a folder; a source that cannot follow that is
# marked with SKIP_UNITY_BUILD_INCLUSION.
set(PC_UNITY_BATCH 16)
function(pc_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PC_UNITY_BATCH})
endfunction()

# A target's moc output is compiled without the shared precompiled header:
# loading one costs more than parsing what the moc output includes, and most
# targets have no moc output at all (an empty file).
function(pc_moc_without_pch target)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Every target's AUTOMOC runs moc through cmake/moc.in (only our own include
# folders); pc_moc_own_includes(.) at the end of the top-level list sets it.
get_target_property(pc_qt_moc Qt6::moc LOCATION)
configure_file(${PROJECT_SOURCE_DIR}/cmake/moc.in ${PROJECT_BINARY_DIR}/moc @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                WORLD_EXECUTE)
function(pc_moc_own_includes dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    pc_moc_own_includes(${subdir})
  endforeach()
endfunction()

# One library per source folder; every .cpp/.h in it belongs to the library,
# except the files EXCLUDE names (base names without extension), which another
# library of the folder owns: nothing is compiled twice.
# A library links PUBLIC only what one of its headers includes; the rest is
# PRIVATE, so whoever includes a header of a library links that library.
# (UNITY is accepted for older calls; every library is a unity build.)
function(pc_library name dir)
  cmake_parse_arguments(ARG "GUI;UNITY" "" "PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  foreach(base ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "/${base}\\.(cpp|h)$")
  endforeach()
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # A folder that holds nothing yet still links, so later folders can name it.
    add_library(${name} INTERFACE ${srcs})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  if(ARG_GUI)
    target_precompile_headers(${name} REUSE_FROM pc_pch_gui)
  else()
    target_precompile_headers(${name} REUSE_FROM pc_pch_core)
  endif()
  pc_moc_without_pch(${name})
  pc_unity(${name})
endfunction()

# One test executable per test folder.
# WEB_ENGINE marks a test program whose suites named *EngineTest open the real
# web engine.
function(pc_test name dir)
  cmake_parse_arguments(ARG "GUI;WEB_ENGINE" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  pc_unity(${name})
  # A test of a fixture in an anonymous namespace is fine in its own file; in
  # a unity batch GCC would warn about it for every test.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE pc_test_support_gui ${ARG_DEPS})
    target_precompile_headers(${name} REUSE_FROM pc_pch_test_gui)
    # Screens draw the app's own pictures.
    target_link_libraries(${name} PRIVATE pc_images)
  else()
    target_link_libraries(${name} PRIVATE pc_test_support_core ${ARG_DEPS})
    target_precompile_headers(${name} REUSE_FROM pc_pch_test_core)
  endif()
  pc_moc_without_pch(${name})
  # ctest runs each suite in a process of its own (tests/support/AddTestSuites.cmake).
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  set(engine_environment)
  if(PC_SANITIZE AND ARG_WEB_ENGINE)
    # The engine's own library (not ours, not rebuilt) frees an object with
    # another size than it was made with; the sanitizers cannot suppress that
    # check by name, so it is off for the engine's suites (*EngineTest) alone
    # and every other check stays on.
    set(engine_environment -DENGINE_ENVIRONMENT=ASAN_OPTIONS=string_append::new_delete_type_mismatch=0)
  endif()
  add_custom_command(TARGET ${name} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DOUT=${suites}
                             -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR} ${engine_environment}
                             -P ${PROJECT_SOURCE_DIR}/tests/support/AddTestSuites.cmake
                     BYPRODUCTS ${suites} VERBATIM)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake CONTENT
       "if(EXISTS \"${suites}\")\n  include(\"${suites}\")\nelse()\n  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
endfunction()

# A library of our own that the app opens the first time it is needed
# (OnDemandLibrary) instead of linking it: its sources, what it links that the
# app must not, and the app library that opens it, which depends on it so the
# two are built together. It shares no code with the app but header-only
# interfaces: every source it compiles (.cpp) lies in an engine/ folder,
# which nothing of the app compiles.
function(pc_module name)
  cmake_parse_arguments(ARG "" "OPENED_BY" "SOURCES;LINKS" ${ARGN})
  foreach(src ${ARG_SOURCES})
    if(src MATCHES "\\.cpp$" AND NOT src MATCHES "/engine/")
      message(FATAL_ERROR "${name} compiles ${src}, which the app compiles too; only engine/ sources are its own")
    endif()
  endforeach()
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  add_dependencies(${ARG_OPENED_BY} ${name})
endfunction()
