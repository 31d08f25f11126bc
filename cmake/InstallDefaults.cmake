# Copies the default files of SRC into the program folder DST. Files under
# dat/ are copied only when missing (they hold the player's scores and
# settings); everything else is refreshed.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  get_filename_component(dir ${DST}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  if(f MATCHES "^dat/")
    if(NOT EXISTS ${DST}/${f})
      file(COPY_FILE ${SRC}/${f} ${DST}/${f})
    endif()
  else()
    file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
  endif()
endforeach()
