find_package(GTest REQUIRED)
include(GoogleTest)

# tolvam_add_test(<name> SOURCES ... [LIBS ...] [QT] [XVFB] [TIMEOUT s])
#   QT:   the test gets a QApplication (tests/support main) and runs on the offscreen platform.
#   XVFB: the test needs a real X server; ctest runs it under xvfb-run.
function(tolvam_add_test name)
    cmake_parse_arguments(T "QT;XVFB" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set(env "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}" "UBSAN_OPTIONS=$ENV{UBSAN_OPTIONS}"
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp"
            "TOLVAM_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
            "TOLVAM_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if(T_QT OR T_XVFB)
        target_link_libraries(${name} PRIVATE tolvam_test_support)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    if(T_XVFB)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "xvfb-run;-a;-s;-screen 0 1280x1024x24")
    elseif(T_QT)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
endfunction()
