# cmake -DSOURCE=<repo> -DFOLDERS="a;b;c" -P cmake/LayerOrder.cmake
#
# Fails if a file under src/<folder> includes one of the folders listed after it: the parts of an ordered layer are
# listed from the bottom up. The build already refuses such an include in a source; this also finds it in a header
# that only the folders above include.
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
