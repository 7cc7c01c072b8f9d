# The configure may depend on no file the build writes (rcc's output, a generated header): ninja
# would have to build it before it may configure again, and one it cannot build stops every build
# until the build folder is configured by hand.
#   cmake -DBUILD_DIR=... -P CheckConfigureDepends.cmake
file(STRINGS ${BUILD_DIR}/build.ninja rule REGEX "^build build\\.ninja:")
string(REGEX REPLACE "^.*\\|" "" inputs "${rule}")
separate_arguments(inputs)
set(written "")
foreach(input IN LISTS inputs)
    # Paths in the build folder are written relative to it; CMake's own files there are its own.
    if(NOT IS_ABSOLUTE "${input}" AND NOT input MATCHES "^(CMakeCache\\.txt|CMakeFiles/)")
        list(APPEND written ${input})
    endif()
endforeach()
if(written)
    message(FATAL_ERROR "The configure depends on files the build writes: ${written}")
endif()
