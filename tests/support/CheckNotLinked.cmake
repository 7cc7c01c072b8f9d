# Fails when PROGRAM names LIBRARY among the shared libraries it needs: the program must load the
# control library at run time, never link it.
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()
if(listing MATCHES "NEEDED[^\n]*${LIBRARY}")
    message(FATAL_ERROR "${PROGRAM} is linked against ${LIBRARY}")
endif()
