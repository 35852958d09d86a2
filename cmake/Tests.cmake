# The driver, one test program for each folder of tests/, one test for each journey, a test of the set-up, and the
# benchmarks.
enable_testing()
include(GoogleTest)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

file(GLOB driver_sources CONFIGURE_DEPENDS tools/drive/*.cpp)
list(FILTER driver_sources EXCLUDE REGEX "/main\\.cpp$")
if(driver_sources)
    add_library(driver STATIC ${driver_sources})
    target_include_directories(driver PUBLIC tools)
    target_link_libraries(driver PUBLIC app PRIVATE nlohmann_json::nlohmann_json PkgConfig::HTTPLIB)
    add_executable(casino-drive tools/drive/main.cpp)
    target_link_libraries(casino-drive PRIVATE driver)
    add_dependencies(casino-drive assets)
else()
    add_library(driver INTERFACE)
endif()

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC app driver GTest::gtest GTest::gmock nlohmann_json::nlohmann_json PkgConfig::HTTPLIB)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/*_test.cpp)
foreach(source IN LISTS test_sources)
    string(REGEX REPLACE "/.*" "" folder ${source})
    if(NOT TARGET ${folder}-tests)
        add_executable(${folder}-tests)
        target_link_libraries(${folder}-tests PRIVATE test_support)
        add_dependencies(${folder}-tests assets)
        gtest_discover_tests(${folder}-tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             PROPERTIES LABELS ${folder} TIMEOUT 600)
    endif()
    target_sources(${folder}-tests PRIVATE tests/${source})
endforeach()

# The window's test resizes it as the desktop would, also in the moment the graphics driver asks X for its size.
target_link_libraries(engine-tests PRIVATE pictures synthesiser PkgConfig::PLATFORM)
target_link_options(engine-tests PRIVATE -Wl,--export-dynamic-symbol=XGetGeometry)

# The roulette folders include one another downwards only, headers too.
add_test(NAME roulette.layers COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}
                                      "-DFOLDERS=roulette;roulette_table;roulette_strategies" -P
                                      ${CMAKE_SOURCE_DIR}/cmake/LayerOrder.cmake)
set_tests_properties(roulette.layers PROPERTIES LABELS roulette)
# The check of system headers and of the tests' door, on a tree of its own that plants one system header of each kind
# outside src/platform/, a definition of the door and includes that climb to it, beside what any layer may include: it
# must refuse the planted ones, all of them and nothing else.
add_test(NAME core.system_headers COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/tests/core/refused/system_headers
                                          -DPLATFORM=platform -DTESTS_DOOR=TestRecords -P
                                          ${CMAKE_SOURCE_DIR}/cmake/LayerOrder.cmake)
set_tests_properties(core.system_headers PROPERTIES LABELS core PASS_REGULAR_EXPRESSION
                                                    "Refused 14 system headers, 1 tests' doors and 3 climbing includes\\.")

# What the build must refuse, tried with the flags that the game is built with (cmake/RefusedBuilds.cmake).
set(refused_flags "-I$<JOIN:$<TARGET_PROPERTY:app,INCLUDE_DIRECTORIES>,|-I>|-D$<JOIN:$<TARGET_PROPERTY:app,COMPILE_DEFINITIONS>,|-D>|$<JOIN:$<TARGET_PROPERTY:app,COMPILE_OPTIONS>,|>|-std=c++20")
function(add_refused_build name snippet)
    cmake_parse_arguments(REFUSED "" "EDIT;FROM;TO" "" ${ARGN})
    string(REGEX REPLACE "\\..*" "" label ${name})
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} "-DFLAGS=${refused_flags}"
                                  -DSNIPPET=${CMAKE_SOURCE_DIR}/${snippet} -DWORK=${CMAKE_BINARY_DIR}/refused/${name}
                                  -DROOT=${CMAKE_SOURCE_DIR} "-DEDIT=${REFUSED_EDIT}" "-DFROM=${REFUSED_FROM}"
                                  "-DTO=${REFUSED_TO}" -P ${CMAKE_SOURCE_DIR}/cmake/RefusedBuilds.cmake)
    set_tests_properties(${name} PROPERTIES LABELS ${label})
endfunction()
# Only the wallet writes the player's chips and diamonds: every other way to write them does not compile.
add_refused_build(core.balance_writes tests/core/refused/balance_writes.cpp)
# A pass added without its row.
add_refused_build(engine.pass_rules_whole tests/engine/refused/pass_without_row.cpp EDIT platform/gpu.h
                  FROM "LowerStencil, COUNT" TO "LowerStencil, Glow, COUNT")

file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*/*.journey)
list(FILTER journeys EXCLUDE REGEX "/tests/journeys/shapes/")
foreach(journey IN LISTS journeys)
    cmake_path(GET journey STEM name)
    cmake_path(GET journey PARENT_PATH folder)
    cmake_path(GET folder FILENAME folder)
    add_test(NAME ${folder}.journey.${name} COMMAND casino-drive ${journey})
    set_tests_properties(${folder}.journey.${name} PROPERTIES LABELS ${folder} TIMEOUT 600)
endforeach()

# Forty starts over a week of honest time, the computer's clock, the time service and the zone stepped at random
# between them, each reward's pays counted against its period; tests/monkey/clock_monkey.sh plays other seeds.
add_test(NAME monkey.clock COMMAND ${CMAKE_SOURCE_DIR}/tests/monkey/clock_monkey.sh --drive $<TARGET_FILE:casino-drive>
                                   20261230 40)
set_tests_properties(monkey.clock PROPERTIES LABELS monkey TIMEOUT 600)

# The driver stopped by a signal in mid-play ends its game and leaves no temporary folder behind.
add_test(NAME game.driver_stopped COMMAND ${CMAKE_SOURCE_DIR}/tests/journeys/game/driver_stopped.sh
                                          $<TARGET_FILE:casino-drive>)
set_tests_properties(game.driver_stopped PROPERTIES LABELS game)

# The screen changes shape in mid-play: the journeys of tests/journeys/shapes/, and every screen and dialog that the
# bench pictures, each compared after every change with a start at that shape, its lists and its pictures. Each plays
# a start at every shape of its round too, so it is given long.
file(GLOB reshaped CONFIGURE_DEPENDS tests/journeys/shapes/*.journey bench/shots/*.journey bench/screens/*.journey)
foreach(journey IN LISTS reshaped)
    cmake_path(GET journey STEM name)
    cmake_path(GET journey PARENT_PATH folder)
    cmake_path(GET folder FILENAME folder)
    set(test shapes.${folder}.${name})
    add_test(NAME ${test} COMMAND ${CMAKE_SOURCE_DIR}/tests/journeys/shapes/reshape.sh ${CMAKE_BINARY_DIR} ${journey})
    set_tests_properties(${test} PROPERTIES LABELS shapes TIMEOUT 1800)
endforeach()

# The set-up script for a user who is not root: without sudo, and refused by it.
foreach(name packages_without_sudo packages_sudo_refused)
    add_test(NAME core.${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/core/${name}.sh)
    set_tests_properties(core.${name} PROPERTIES LABELS core SKIP_RETURN_CODE 77)
endforeach()

# The set-up's words on a first run, and the installed game, whose files and saves are never removed together.
add_test(NAME install.packages_quiet COMMAND ${CMAKE_SOURCE_DIR}/tests/install/packages_quiet.sh)
add_test(NAME install.apart_from_saves
         COMMAND ${CMAKE_SOURCE_DIR}/tests/install/apart_from_saves.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install.packages_quiet install.apart_from_saves PROPERTIES LABELS install TIMEOUT 600)

# The save bench's reader of strace, on a trace whose calls the threads split in two; skipped where there is no
# python3, which the set-up installs on Debian.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
    add_test(NAME bench.spin_saves COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/bench/spin_saves_test.py)
else()
    add_test(NAME bench.spin_saves COMMAND sh -c "echo 'python3 is not installed'; exit 77")
endif()
set_tests_properties(bench.spin_saves PROPERTIES LABELS bench SKIP_RETURN_CODE 77)

file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
if(bench_sources)
    add_executable(casino-bench ${bench_sources})
    target_link_libraries(casino-bench PRIVATE app driver benchmark::benchmark_main)
    add_dependencies(casino-bench assets)
endif()

# The fuzzing programs, one for each reader of tests/fuzz/targets.h, are built by the preset `fuzz` and run by
# tests/fuzz/run.sh. The ordinary build replays their seeds and past findings as the tests labelled `fuzz`.
set(FUZZ_TARGETS PlayerSave PreferencesSave RouletteSave AvatarConditionsFile TimeAnswer)
if(TARGET fuzz-tests)
    target_sources(fuzz-tests PRIVATE tests/fuzz/targets.cpp)
    target_compile_definitions(fuzz-tests PRIVATE FUZZ_CORPUS="${CMAKE_SOURCE_DIR}/tests/fuzz/corpus")
endif()
option(QUORVEL_FUZZ "Build the fuzzing programs; the compiler flags must include -fsanitize=fuzzer-no-link" OFF)
if(QUORVEL_FUZZ)
    add_custom_target(fuzzers)
    foreach(target IN LISTS FUZZ_TARGETS)
        add_executable(fuzz-${target} tests/fuzz/fuzz_main.cpp tests/fuzz/targets.cpp)
        target_compile_definitions(fuzz-${target} PRIVATE FUZZ_TARGET=${target})
        target_include_directories(fuzz-${target} PRIVATE tests)
        target_link_libraries(fuzz-${target} PRIVATE core)
        target_link_options(fuzz-${target} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzzers fuzz-${target})
    endforeach()
endif()
