# Modules are OBJECT libraries: every object file reaches the executables, so components that
# register themselves with the reflection registry are never dropped by the linker.
# transporter_link() links the transitive closure of modules, since object files of an OBJECT
# library are only linked into targets that name it directly.

#
# transporter_module(name DEPS module... LIBS library... PUBLIC_LIBS library...)
#   DEPS: the modules this one may include and call (the allowed edges: docs/ARCHITECTURE.md).
#   LIBS: third-party libraries of its implementation, linked PRIVATE: their headers reach only
#         this module's own sources (the programs still link them).
#   PUBLIC_LIBS: libraries whose types its public headers use (nlohmann_json only).
function(transporter_module name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS;PUBLIC_LIBS;SOURCES" ${ARGN})
  # A module's sources are every .cpp under its folder, its concept subfolders included.
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs AND NOT M_SOURCES)
    # Headers only (or a module still being started).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_PUBLIC_LIBS} ${M_LIBS})
  else()
    add_library(${name} OBJECT ${srcs} ${M_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS} ${M_PUBLIC_LIBS} PRIVATE ${M_LIBS})
  endif()
  set_property(GLOBAL PROPERTY TRANSPORTER_DEPS_${name} "${M_DEPS}")
  set_property(GLOBAL APPEND PROPERTY TRANSPORTER_ALL_MODULES ${name})
endfunction()

function(_transporter_closure out)
  set(result "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue item)
    if(NOT item IN_LIST result)
      list(APPEND result ${item})
      get_property(deps GLOBAL PROPERTY TRANSPORTER_DEPS_${item})
      list(APPEND queue ${deps})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# transporter_link(target module...): links the modules and everything they depend on.
function(transporter_link target)
  _transporter_closure(mods ${ARGN})
  target_link_libraries(${target} PRIVATE ${mods})
endfunction()

# transporter_test(module [LIBS ...]): one test program for the folder tests/<area>/<module>.
function(transporter_test module)
  cmake_parse_arguments(T "" "" "LIBS;MODULES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target test_${module})
  add_executable(${target} ${srcs})
  transporter_link(${target} ${module} ${T_MODULES})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main ${T_LIBS})
  target_compile_definitions(${target} PRIVATE
    TRANSPORTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TRANSPORTER_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/../shared/testdata")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
endfunction()
