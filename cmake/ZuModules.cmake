# Helpers so that a folder's CMakeLists stays a line or two and new files are
# picked up without editing the build.

# Every library made here, for the layer check (tests/layers/).
set(ZU_LIBRARIES "" CACHE INTERNAL "")

# zu_library(NAME DIRS <folder>... [DEPS targets...])
# A static library of every .cpp below the folders; headers are included from
# the project root ("data/ZUDouble.h"). Folders named sdl/ are left out (the
# presenter is a library of its own).
function(zu_library name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(srcs "")
  foreach(dir ${M_DIRS})
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/sdl/")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  set(ZU_LIBRARIES ${ZU_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

# zu_module(NAME [DIR <folder>] [DEPS targets...])
# zu_library of one folder, the current one by default.
function(zu_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  zu_library(${name} DIRS ${M_DIR} DEPS ${M_DEPS})
endfunction()

# zu_write_link_graph(FILE)
# Writes "library dependency" lines, one per link of every library above (and
# the presenter), for the layer check. Run once every library exists.
function(zu_write_link_graph file)
  set(libs ${ZU_LIBRARIES})
  if(TARGET zu_engine_sdl)
    list(APPEND libs zu_engine_sdl)
  endif()
  set(lines "")
  foreach(lib ${libs})
    get_target_property(type ${lib} TYPE)
    set(deps "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${lib} LINK_LIBRARIES)
      if(direct)
        list(APPEND deps ${direct})
      endif()
    endif()
    get_target_property(iface ${lib} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND deps ${iface})
    endif()
    list(REMOVE_DUPLICATES deps)
    # A library without links of ours is paired with itself: tsort reads
    # that as a lone node, not a loop.
    set(any FALSE)
    foreach(dep ${deps})
      if(dep IN_LIST libs)
        string(APPEND lines "${lib} ${dep}\n")
        set(any TRUE)
      endif()
    endforeach()
    if(NOT any)
      string(APPEND lines "${lib} ${lib}\n")
    endif()
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()

# zu_tests(NAME DIR <folder> LIBS targets...)
# One GoogleTest executable of every .cpp below <folder>, its tests registered
# with CTest one by one. A folder without tests yet makes nothing.
function(zu_tests name)
  cmake_parse_arguments(T "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ZU_TEST_CONTENT_DIR="${ZU_CONTENT_DIR}"
    ZU_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
