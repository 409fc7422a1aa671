# cmake -DSOURCE=<project> -DBINARY=<folder> -DCOMPILER=<c++> [-DLAUNCHER=<ccache>] [-DJOBS=n]
#       -P FmaDeterminism.cmake
# Builds the battle tests again for this CPU at -O3 -march=native, where the
# compiler may fuse a*b+c into one rounding, and runs the determinism tests:
# the committed event-log hashes must hold there as in every other build.
# Prints "SKIPPED: ..." when this CPU and compiler have no fused multiply-add.
foreach(var SOURCE BINARY COMPILER)
  if(NOT ${var})
    message(FATAL_ERROR "FmaDeterminism.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT JOBS)
  set(JOBS 6)
endif()
set(flags -O3 -march=native)

execute_process(COMMAND ${COMPILER} ${flags} -dM -E -x c++ /dev/null OUTPUT_VARIABLE macros RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT macros MATCHES "#define (__FMA__|__ARM_FEATURE_FMA) ")
  message("SKIPPED: ${COMPILER} ${flags} gives no fused multiply-add on this CPU")
  return()
endif()

# ZU_EXPECT_FMA: the test program checks that it really was built so.
list(JOIN flags " " flag_text)
set(args -S ${SOURCE} -B ${BINARY} -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS=${flag_text} -DZU_EXPECT_FMA=1"
         -DCMAKE_CXX_COMPILER=${COMPILER} -DZU_BUILD_BENCH=OFF -DZU_BUILD_TESTS=ON)
if(LAUNCHER)
  list(APPEND args -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${args} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the ${flag_text} build failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target test_battle -j ${JOBS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message("${out}")
  message(FATAL_ERROR "building the battle tests at ${flag_text} failed (${rc})")
endif()
execute_process(COMMAND ${BINARY}/tests/test_battle --gtest_filter=BattleDeterminism.* RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the battle determinism tests fail when built at ${flag_text}")
endif()
