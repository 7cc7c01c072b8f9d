# tolvam_all_targets(<out>): every target the project's folders define, for the passes that treat
# them all alike (precompiled headers, moc) once every folder has added its own.
function(tolvam_all_targets out)
    set(dirs ${CMAKE_SOURCE_DIR})
    set(targets "")
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND targets ${here})
        list(APPEND dirs ${subdirs})
    endwhile()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()
