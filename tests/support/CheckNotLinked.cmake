# Fails when PROGRAM names LIBRARY among the shared libraries it needs: the window loads the control
# library at run time, never links it; the command line links nothing of the window toolkit.
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()
if(listing MATCHES "NEEDED[^\n]*${LIBRARY}")
    message(FATAL_ERROR "${PROGRAM} is linked against ${LIBRARY}")
endif()
