# Every dependency is a Debian package installed by scripts/install-deps.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
find_package(benchmark REQUIRED)
find_package(FlatBuffers REQUIRED)
find_program(FLATC flatc REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL2 IMPORTED_TARGET sdl2 SDL2_ttf)

# zu_flatbuffers(TARGET <target> SCHEMAS a.fbs b.fbs)
# Generates C++ headers with the installed flatc into build/generated/<dir>/,
# so `#include "data/ZUDB_generated.h"` works; generated code is never committed.
function(zu_flatbuffers target)
  cmake_parse_arguments(F "" "" "SCHEMAS" ${ARGN})
  set(outs "")
  foreach(schema ${F_SCHEMAS})
    get_filename_component(abs ${schema} ABSOLUTE)
    get_filename_component(stem ${schema} NAME_WE)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    get_filename_component(reldir ${rel} DIRECTORY)
    set(outdir ${PROJECT_BINARY_DIR}/generated/${reldir})
    set(out ${outdir}/${stem}_generated.h)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
      COMMAND ${FLATC} --cpp --no-warnings -o ${outdir} ${abs}
      DEPENDS ${abs}
      COMMENT "flatc ${rel}")
    list(APPEND outs ${out})
  endforeach()
  add_custom_target(${target}_fbs DEPENDS ${outs})
  add_dependencies(${target} ${target}_fbs)
endfunction()
