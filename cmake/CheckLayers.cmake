# Refuses any include that points the wrong way between the source folders
# under SRC: a folder may include only itself and the folders listed for it.
# Folders not listed here (ui, app) sit on top and may include anything.
#   cmake -DSRC=<src folder> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SRC)
  message(FATAL_ERROR "CheckLayers: give -DSRC=<source folder>")
endif()

set(allowed_core "")
set(allowed_towns core)
set(allowed_track core)
set(allowed_trains core towns track)
set(allowed_front core)
set(allowed_flow core towns track trains front)
set(allowed_sound core)
set(allowed_art core track)

set(problems "")
foreach(layer core towns track trains front flow sound art)
  file(GLOB files ${SRC}/${layer}/*.h ${SRC}/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" folder "${line}")
      if(NOT folder STREQUAL layer AND NOT folder IN_LIST allowed_${layer})
        file(RELATIVE_PATH where ${SRC} ${file})
        string(APPEND problems "\n  ${where}: ${line}  (${layer}/ may include only: ${layer} ${allowed_${layer}})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes that point up the layers:${problems}")
endif()
