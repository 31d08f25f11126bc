# The layer check passes the source tree as it stands, and refuses each kind
# of include that points up the layers: core reaching a middle folder, a
# middle folder reaching the flow or a sibling it may not use, the sound
# effects reaching past core, the ui reaching the program, a file in a
# sub-folder doing any of these, an include that does not name its folder,
# a file outside every layer, and files of the ui that include each other
# round in a circle.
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

# A tree of the files a case names, "file:included" pairs separated by
# commas, each file holding an include of what it is paired with.
function(write_tree case)
  file(REMOVE_RECURSE ${tree})
  string(REPLACE "," ";" pairs "${case}")
  foreach(pair IN LISTS pairs)
    string(REPLACE ":" ";" parts ${pair})
    list(GET parts 0 file)
    list(GET parts 1 target)
    file(APPEND ${tree}/${file} "// a comment\n  #  include \"${target}\"\n#include <string>\n")
  endforeach()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${SRC} -P ${SCRIPT} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the source tree breaks the layers:\n${err}")
endif()

# Includes a layer may make: they must pass. The ui's files include each
# other down a chain and a diamond, and a file its own header.
write_tree("core/A.h:core/B.h,trains/T.cpp:towns/Towns.h,trains/T.cpp:track/Junctions.h,\
flow/F.cpp:front/FrontScreen.h,flow/F.cpp:trains/Trains.h,ui/U.cpp:flow/Flow.h,ui/U.cpp:sound/SoundEffects.h,\
ui/U.cpp:art/Art.h,ui/U.cpp:ui/U.h,ui/U.h:ui/V.h,ui/U.h:ui/W.h,ui/V.cpp:ui/X.h,ui/W.cpp:ui/X.h,\
ui/board/B.cpp:ui/U.h,ui/board/B.cpp:ui/board/C.h,ui/board/C.cpp:track/Junctions.h,\
app/A.cpp:ui/U.h,app/A.cpp:app/B.h,app/B.cpp:flow/Flow.h,core/sub/S.h:core/A.h")
run_check(TRUE "includes that point down")

foreach(bad
    # one folder reaching one it may not use
    "core/X.h:towns/Towns.h" "towns/X.cpp:trains/Trains.h" "front/X.cpp:flow/Flow.h"
    "track/X.h:front/ScoreTable.h" "sound/X.cpp:flow/Clocks.h" "core/X.cpp:ui/QtScreen.h"
    "ui/X.cpp:app/GameApp.h" "flow/X.h:app/SingleCopy.h"
    # the same from a sub-folder, at any depth
    "core/sub/X.h:towns/Towns.h" "ui/board/X.cpp:app/GameApp.h" "track/a/b/X.cpp:flow/Flow.h"
    # an include that hides its folder, and a file outside the layers
    "ui/X.cpp:GameApp.h" "ui/X.cpp:../app/GameApp.h" "ui/X.cpp:ui/../app/GameApp.h" "tools/X.cpp:core/Game.h"
    # ui files that include each other: two, three through headers, and
    # across a sub-folder
    "ui/A.cpp:ui/B.h,ui/B.cpp:ui/A.h" "ui/A.h:ui/B.h,ui/B.h:ui/C.h,ui/C.cpp:ui/A.h"
    "ui/board/A.cpp:ui/B.h,ui/B.cpp:ui/board/A.h")
  write_tree("${bad}")
  run_check(FALSE "${bad}")
endforeach()
file(REMOVE_RECURSE ${tree})
