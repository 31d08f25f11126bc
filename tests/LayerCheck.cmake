# The layer check passes the source tree as it stands, and refuses each kind
# of include that points up the layers: core reaching a middle folder, a
# middle folder reaching the flow or a sibling it may not use, and the sound
# effects reaching past core.
set(tree ${WORK}/layer-check)

function(run_check expect_ok what)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${tree} -P ${SCRIPT}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "the check refused ${what}:\n${err}")
  elseif(NOT expect_ok AND rc EQUAL 0)
    message(FATAL_ERROR "the check let ${what} through")
  endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${SRC} -P ${SCRIPT} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the source tree breaks the layers:\n${err}")
endif()

# Includes a layer may make: they must pass.
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/core/A.h "#include \"core/B.h\"\n#include <string>\n")
file(WRITE ${tree}/trains/T.cpp "#include \"towns/Towns.h\"\n#include \"track/Junctions.h\"\n")
file(WRITE ${tree}/flow/F.cpp "#include \"front/FrontScreen.h\"\n#include \"trains/Trains.h\"\n")
file(WRITE ${tree}/ui/U.cpp "#include \"flow/Flow.h\"\n")
run_check(TRUE "includes that point down")

foreach(bad "core/X.h:towns/Towns.h" "towns/X.cpp:trains/Trains.h" "front/X.cpp:flow/Flow.h"
            "track/X.h:front/ScoreTable.h" "sound/X.cpp:flow/Clocks.h" "core/X.cpp:ui/GameApp.h")
  string(REPLACE ":" ";" parts ${bad})
  list(GET parts 0 file)
  list(GET parts 1 target)
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "// a comment\n  #  include \"${target}\"\n")
  run_check(FALSE "${file} including ${target}")
endforeach()
file(REMOVE_RECURSE ${tree})
