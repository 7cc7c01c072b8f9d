find_package(GTest REQUIRED)
include(GoogleTest)

# tolvam_add_test(<name> SOURCES ... [LIBS ...] [QT] [XVFB] [SESSION_BUS] [TIMEOUT s] [LABELS ...])
#   QT:     the test gets a QApplication (tests/support main) and runs on the offscreen platform.
#   XVFB:   the test needs a real X server; ctest runs it under xvfb-run.
#   SESSION_BUS: each test runs on a D-Bus session bus of its own (dbus-run-session), which outlives it.
#   LABELS: ctest labels, to pick the tests with `ctest -L`.
function(tolvam_add_test name)
    cmake_parse_arguments(T "QT;XVFB;SESSION_BUS" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    # The helpers every test program may share (tests/support/TestHelpers.h and the like).
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    # ASAN_OPTIONS and UBSAN_OPTIONS come from whoever runs ctest (./run test sets them).
    set(env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp"
            "TOLVAM_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
            "TOLVAM_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if(T_QT OR T_XVFB)
        target_link_libraries(${name} PRIVATE tolvam_test_support)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    if(T_QT AND NOT T_XVFB)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    # A list-valued ENVIRONMENT given to gtest_discover_tests reaches the tests split into separate
    # properties (only the first variable survives), so every test and its listing run through
    # `cmake -E env` instead.
    set(launcher ${CMAKE_COMMAND} -E env ${env})
    if(T_XVFB)
        # The X keyboard library reads unterminated strings with strndup, which strict string checks
        # report; otherwise the options ./run test uses.
        list(APPEND launcher "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
             xvfb-run -a -s "-screen 0 1280x1024x24")
    endif()
    if(T_SESSION_BUS)
        list(APPEND launcher dbus-run-session --config-file=${PROJECT_SOURCE_DIR}/tests/support/session-bus.conf --)
    endif()
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
    set(properties TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        list(APPEND properties LABELS "${T_LABELS}")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ${properties})
endfunction()
