# Builds the Debian package from the build folder BUILD with CPACK, and
# unpacks it into WORK/root as a read-only tree, the way an installed copy
# lies on a player's machine.
# An earlier run left its tree read-only.
if(EXISTS ${WORK})
  execute_process(COMMAND chmod -R u+w ${WORK})
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${CPACK} --config ${BUILD}/CPackConfig.cmake -G DEB -B ${WORK}
                WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${WORK}/*.deb)
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack did not make one package:\n${out}")
endif()
file(COPY_FILE ${debs} ${WORK}/tollivar.deb)

execute_process(COMMAND dpkg-deb -x ${WORK}/tollivar.deb ${WORK}/root RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not unpack the package: ${err}")
endif()
execute_process(COMMAND chmod -R a-w ${WORK}/root)
message(STATUS "Package ${debs} unpacked into ${WORK}/root")
