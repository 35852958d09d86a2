# cmake -DCOMPILER=<c++> -DFLAGS=<flag|flag...> -DSNIPPET=<file.cpp> -DWORK=<folder>
#       [-DROOT=<repo> -DEDIT=<header under src/> -DFROM=<text> -DTO=<text>] -P cmake/RefusedBuilds.cmake
#
# Holds the build to what it must refuse. The snippet holds cases, each under `#if CASE == N` or `#elif CASE == N`
# with what it tries after it on the same line. Case 0 must compile, so that the snippet itself is sound; every other
# case must fail to. With EDIT, the other cases see a copy of that header in which FROM is replaced by TO, as a change
# that someone might make to it. Each case is named with the compiler's first word on it.
cmake_policy(VERSION 3.25)

string(REPLACE "|" ";" FLAGS "${FLAGS}")
file(READ ${SNIPPET} text)
string(REGEX MATCHALL "CASE == [1-9][0-9]*[^\n]*" cases "${text}")
if(NOT cases)
    message(FATAL_ERROR "${SNIPPET} holds no case that must fail")
endif()

set(edited)
if(EDIT)
    file(READ ${ROOT}/src/${EDIT} header)
    string(FIND "${header}" "${FROM}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "src/${EDIT} no longer holds \"${FROM}\": the change tried must be written again")
    endif()
    string(REPLACE "${FROM}" "${TO}" header "${header}")
    # A folder of this run's own under WORK, so that runs side by side never read each other's half-written copy.
    file(MAKE_DIRECTORY ${WORK})
    execute_process(COMMAND mktemp -d ${WORK}/run-XXXXXX OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${scratch}/edited/${EDIT} "${header}")
    set(edited -I${scratch}/edited)
endif()

function(try_case case with out_result out_error)
    execute_process(COMMAND ${COMPILER} -fsyntax-only ${with} ${FLAGS} -DCASE=${case} -x c++ ${SNIPPET}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX MATCH "error: [^\n]*" first "${output}")
    set(${out_result} ${result} PARENT_SCOPE)
    set(${out_error} "${first}" PARENT_SCOPE)
    if(case EQUAL 0 AND NOT result EQUAL 0)
        if(scratch)
            file(REMOVE_RECURSE ${scratch})
        endif()
        message(FATAL_ERROR "The snippet must build as it stands, but:\n${output}")
    endif()
endfunction()

try_case(0 "" result error)
set(built)
foreach(line IN LISTS cases)
    string(REGEX MATCH "^CASE == ([0-9]+)[ /]*(.*)$" found "${line}")
    set(case ${CMAKE_MATCH_1})
    set(what ${CMAKE_MATCH_2})
    try_case(${case} "${edited}" result error)
    if(result EQUAL 0)
        message(NOTICE "case ${case}, ${what}: BUILT")
        list(APPEND built ${case})
    else()
        message(NOTICE "case ${case}, ${what}: refused (${error})")
    endif()
endforeach()
if(scratch)
    file(REMOVE_RECURSE ${scratch})
endif()
if(built)
    message(FATAL_ERROR "The build took what it must refuse: case ${built}")
endif()
