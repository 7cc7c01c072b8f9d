# Fails when a folder of app/ includes a header of a folder that is not below it. The layers, lowest
# first; folders on one line are side by side and do not include each other:
#   core
#   net
#   signin retrieval submission history
#   window cli
set(level_core 0)
set(level_net 1)
set(level_signin 2)
set(level_retrieval 2)
set(level_submission 2)
set(level_history 2)
set(level_window 3)
set(level_cli 3)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/app ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" folder "${source}")
    if(folder STREQUAL source OR NOT DEFINED level_${folder})
        continue() # main.cpp of the program stands above everything
    endif()
    file(STRINGS ${SOURCE_DIR}/app/${source} includes REGEX "^#include \"[a-z]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" target "${line}")
        if(target STREQUAL folder OR NOT DEFINED level_${target})
            continue()
        endif()
        if(NOT level_${target} LESS level_${folder})
            list(APPEND faults "app/${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n" listing)
    message(FATAL_ERROR "Includes of a layer that is not below:\n${listing}")
endif()
