# AUTOMOC is on for every target (the root CMakeLists.txt), but most test programs and several
# libraries have no class for moc: for them it only adds a scan of every file and the compile of an
# empty mocs_compilation.cpp (with the precompiled header, a second or so each). A target none of
# whose files (its sources, and the header beside each source, which moc reads too) names a moc
# macro has AUTOMOC turned off. Its files are read at configure time, so the build configures again
# when one of them changes (a second or two): a class that gains a Q_OBJECT gets moc at once.
include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)

function(tolvam_moc_where_needed)
    tolvam_all_targets(targets)
    set(read "")
    foreach(target IN LISTS targets)
        get_target_property(automoc ${target} AUTOMOC)
        get_target_property(type ${target} TYPE)
        if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        set(needed FALSE)
        set(files "")
        foreach(source IN LISTS sources)
            if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|h)$")
                if(NOT source MATCHES "\\.(qrc|map|ts|txt|in)$")
                    set(needed TRUE) # something this pass does not read: leave moc on
                    break()
                endif()
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
            # A file the build writes (rcc's output, a generated table) leaves moc on, as it does on
            # the first configure where it does not exist yet: read here it would become a file the
            # configure depends on, which ninja must build before it may configure again.
            cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" NORMALIZE generated)
            if(generated)
                set(needed TRUE)
                break()
            endif()
            string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
            foreach(file IN ITEMS ${source} ${header})
                if(EXISTS ${file})
                    list(APPEND files ${file})
                    file(STRINGS ${file} macros REGEX "Q_(OBJECT|GADGET|GADGET_EXPORT|NAMESPACE|NAMESPACE_EXPORT|PLUGIN_METADATA)")
                    if(macros)
                        set(needed TRUE)
                        break()
                    endif()
                elseif(NOT file STREQUAL header)
                    set(needed TRUE) # a generated source: leave moc on
                    break()
                endif()
            endforeach()
            if(needed)
                break()
            endif()
        endforeach()
        if(NOT needed)
            set_property(TARGET ${target} PROPERTY AUTOMOC OFF)
            list(APPEND read ${files})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES read)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${read})
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tolvam_moc_where_needed)
