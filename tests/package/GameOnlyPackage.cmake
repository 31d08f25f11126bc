# A build folder of the sources SOURCE configured with TOLLIVAR_TESTS=OFF,
# at GAME_ONLY (kept between runs, so a second run rebuilds only what
# changed), builds the game and its data alone: nothing of tests/, bench/ or
# the fuzz targets is configured or built there, and cpack there makes a
# package that holds the same files as the one the package fixture made
# (WORK/tollivar.deb) from the full build.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed:\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# The package's file names, one a line, without sizes, owners or dates.
function(package_files deb result)
  run("dpkg-deb -c ${deb}" dpkg-deb -c ${deb})
  string(REGEX REPLACE "[^\n]* \\./" "/" names "${out}")
  string(REGEX REPLACE " -> [^\n]*" "" names "${names}")
  set(${result} "${names}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS ${GAME_ONLY}/CMakeCache.txt)
  run("Configuring the game-only build" ${CMAKE_COMMAND} -S ${SOURCE} -B ${GAME_ONLY} -G Ninja
      -DCMAKE_BUILD_TYPE=Release -DTOLLIVAR_TESTS=OFF)
endif()
set(problems "")

# Every test, benchmark and fuzz target compiles sources from tests/ or
# bench/, and links GoogleTest or Google Benchmark; none of that may be in
# the build's rules.
file(READ ${GAME_ONLY}/build.ninja rules)
foreach(folder tests bench)
  string(FIND "${rules}" "${SOURCE}/${folder}/" at)
  if(NOT at EQUAL -1)
    string(APPEND problems "\n  the build's rules name ${SOURCE}/${folder}/")
  endif()
endforeach()
foreach(library libgtest libgmock libbenchmark)
  string(FIND "${rules}" "${library}" at)
  if(NOT at EQUAL -1)
    string(APPEND problems "\n  the build links ${library}")
  endif()
endforeach()
run("ninja -t targets" ninja -C ${GAME_ONLY} -t targets all)
string(REPLACE "${GAME_ONLY}/" "" out "${out}")
string(REGEX MATCHALL "(^|\n)[^:\n]*(tests?|bench|probe|fuzz|colourvision)[^:\n]*:" extra "${out}")
if(extra)
  string(APPEND problems "\n  targets beyond the game:${extra}")
endif()

# cpack builds what `all` holds before it packages; building it first shows
# what that is.
run("Building the game-only folder" ${CMAKE_COMMAND} --build ${GAME_ONLY} --parallel 2)
string(REPLACE "${GAME_ONLY}" "" out "${out}")
string(REGEX MATCHALL "\\[[0-9]+/[0-9]+\\] [^\n]*(tests|bench)/[^\n]*" built "${out}")
if(built)
  string(APPEND problems "\n  the build made: ${built}")
endif()

file(REMOVE_RECURSE ${GAME_ONLY}/package)
run("cpack in the game-only folder" ${CPACK} -G DEB -B ${GAME_ONLY}/package WORKING_DIRECTORY ${GAME_ONLY})
file(GLOB debs ${GAME_ONLY}/package/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack did not make one package in ${GAME_ONLY}/package:\n${out}")
endif()
package_files(${debs} game_only)
package_files(${WORK}/tollivar.deb full)
if(NOT game_only STREQUAL full)
  string(APPEND problems "\n  its package holds other files than the full build's:\n${game_only}\n"
                         "  and the full build's:\n${full}")
endif()
if(NOT game_only MATCHES "(^|\n)/usr/games/tollivar\n" OR NOT game_only MATCHES "/usr/share/tollivar/pic/")
  string(APPEND problems "\n  its package lacks the game or its pictures:\n${game_only}")
endif()

if(problems)
  message(FATAL_ERROR "The game-only build is not right:${problems}")
endif()
