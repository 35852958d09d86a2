# cmake -DSOURCE=<repo> [-DFOLDERS="a;b;c"] [-DPLATFORM=<folder>] [-DTESTS_DOOR=<name>] [-DSTAMP=<file>]
#       -P cmake/LayerOrder.cmake
#
# With FOLDERS, fails if a file under src/<folder> includes one of the folders listed after it: the parts of an
# ordered layer are listed from the bottom up. The build already refuses such an include in a source; this also finds
# it in a header that only the folders above include.
#
# With PLATFORM, fails if a file under src/ outside src/<PLATFORM>/ includes a header of the system or of the
# libraries that only the platform wraps: POSIX (sys/..., unistd.h, fcntl.h, dirent.h, pwd.h, dlfcn.h, signal.h and
# the like), SDL, GL, EGL, OpenAL and curl. The include path of the layers above still reaches them, so only this
# check keeps them out. The C++ library's own headers, <csignal> among them, are everyone's.
#
# With TESTS_DOOR, fails if a file under src/ defines the class of that name: the tests' own door to what only the
# save files write, befriended by name and defined in a header under tests/support/. The tests' folder is not on the
# game's include path, but a path that climbs there reaches it, so this also fails on an include (or a macro that an
# include may take) whose path leads out of src/ with "..", or names a tests/ folder.
#
# Each prints how many it refused, which the test of the check itself reads.
#
# STAMP is written when every check passes, so that the build runs them again only after a source changes.
cmake_policy(VERSION 3.25)

set(found_wrong FALSE)
set(above ${FOLDERS})
foreach(folder IN LISTS FOLDERS)
    list(REMOVE_AT above 0)
    if(NOT above)
        break()
    endif()
    file(GLOB_RECURSE files ${SOURCE}/src/${folder}/*.h ${SOURCE}/src/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^#include \"")
        foreach(line IN LISTS includes)
            foreach(upper IN LISTS above)
                if(line MATCHES "^#include \"${upper}/")
                    file(RELATIVE_PATH shown ${SOURCE} ${file})
                    message(SEND_ERROR "${shown} includes the layer above it: ${line}")
                    set(found_wrong TRUE)
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(found_wrong)
    message(FATAL_ERROR "A lower folder includes a higher one.")
endif()

# Names each line that matches `pattern` in a file under src/, but under src/<except>/, and gives their count.
function(refuse_lines pattern what except out_count)
    file(GLOB_RECURSE files ${SOURCE}/src/*.h ${SOURCE}/src/*.cpp)
    if(except)
        list(FILTER files EXCLUDE REGEX "^${SOURCE}/src/${except}/")
    endif()
    set(count 0)
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "${pattern}")
        foreach(line IN LISTS lines)
            file(RELATIVE_PATH shown ${SOURCE} ${file})
            message(SEND_ERROR "${shown} ${what}: ${line}")
            math(EXPR count "${count} + 1")
        endforeach()
    endforeach()
    set(${out_count} ${count} PARENT_SCOPE)
endfunction()

set(refused 0)
if(PLATFORM)
    # Headers by the path they are included with, in <> or "" (SDL's own folder is on the include path, so "SDL.h"
    # reaches it too).
    set(posix "sys/|unistd\\.h|fcntl\\.h|dirent\\.h|pwd\\.h|grp\\.h|dlfcn\\.h|signal\\.h|poll\\.h|pthread\\.h")
    string(APPEND posix "|termios\\.h|spawn\\.h|semaphore\\.h|syslog\\.h|netdb\\.h|netinet/|arpa/|glob\\.h|libgen\\.h")
    set(libraries "SDL|GL/|GLES|EGL/|KHR/|AL/|al\\.h|alc\\.h|curl/")
    refuse_lines("^[ \t]*#[ \t]*include[ \t]*[<\"](${posix}|${libraries})"
                 "includes a system header, which only src/${PLATFORM}/ may" ${PLATFORM} refused)
endif()
set(doors 0)
set(climbs 0)
if(TESTS_DOOR)
    # A declaration, "struct TestRecords;", opens nothing; a definition would.
    refuse_lines("(struct|class)[ \t]+([A-Za-z_:]*::)?${TESTS_DOOR}[ \t]*([^; \t]|$)"
                 "defines ${TESTS_DOOR}, the tests' own door" "" doors)
    # The path in <> or "", of an include or of a macro's value: one that climbs, or names tests/ as a folder.
    refuse_lines("^[ \t]*#[ \t]*(include|define[ \t]+[A-Za-z_0-9]+)[ \t]*[<\"]([^>\"]*/)?(\\.\\.|tests)/"
                 "includes by a path that climbs or leads into tests/" "" climbs)
endif()
if(refused GREATER 0 OR doors GREATER 0 OR climbs GREATER 0)
    message(FATAL_ERROR
            "Refused ${refused} system headers, ${doors} tests' doors and ${climbs} climbing includes.")
endif()

if(STAMP)
    file(TOUCH ${STAMP})
endif()
