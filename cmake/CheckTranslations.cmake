# Runs lupdate over the program's sources into copies of the translations and fails when a text is
# left unfinished (added or changed without its translations) or obsolete (no longer in the sources).
#   cmake -DLUPDATE=... -DSOURCE_LIST=... -DTS_FILES="a.ts;b.ts" -DOPTIONS="..." -DWORK_DIR=... -P this
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failed "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    configure_file("${ts}" "${WORK_DIR}/${name}" COPYONLY)
    # Obsolete entries are kept in the copy, so that they can be found.
    set(options ${OPTIONS})
    list(REMOVE_ITEM options -no-obsolete)
    execute_process(COMMAND "${LUPDATE}" ${options} "@${SOURCE_LIST}" -ts "${WORK_DIR}/${name}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    file(READ "${WORK_DIR}/${name}" text)
    foreach(kind unfinished obsolete vanished)
        string(REGEX MATCHALL "<translation type=\"${kind}\"" found "${text}")
        list(LENGTH found count)
        if(count GREATER 0)
            string(APPEND failed "${name}: ${count} ${kind} entries\n")
        endif()
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "${failed}Run ./run translations, then translate every new text in each file "
                        "(Qt Linguist, or by hand); see CONTRIBUTING.md.")
endif()
message(STATUS "Every text is translated in: ${TS_FILES}")
