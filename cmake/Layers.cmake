# add_layer(name [ORDERED] [FOLDERS ...] [USES layer...] [PUBLIC lib...] [PRIVATE lib...])
#
# A library of every source under src/<folder>. Its include path shows only its own folders and those of the layers
# it uses, so an include that points the wrong way does not compile.
#
# With ORDERED the folders are parts of one layer, listed from the bottom up: the sources of each part see only their
# own folder and those listed before it, so a part that includes one above it does not compile either. Those who use
# the layer see all of its folders.
function(add_layer name)
    cmake_parse_arguments(LAYER "ORDERED" "" "FOLDERS;USES;PUBLIC;PRIVATE" ${ARGN})
    if(NOT LAYER_FOLDERS)
        set(LAYER_FOLDERS ${name})
    endif()

    set(view ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    set(sources)
    set(below)
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(FILTER found EXCLUDE REGEX "/app/main\\.cpp$")
        list(APPEND sources ${found})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
        if(LAYER_ORDERED)
            # This part's own view: its folder and the parts below it.
            list(APPEND below ${folder})
            set(part_view ${CMAKE_BINARY_DIR}/include/${name}.parts/${folder})
            file(MAKE_DIRECTORY ${part_view})
            foreach(seen IN LISTS below)
                file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${seen} ${part_view}/${seen} SYMBOLIC)
            endforeach()
            set_source_files_properties(${found} PROPERTIES INCLUDE_DIRECTORIES ${part_view})
        endif()
    endforeach()

    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${view})
        target_link_libraries(${name} INTERFACE ${LAYER_USES} ${LAYER_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    if(LAYER_ORDERED)
        target_include_directories(${name} INTERFACE ${view})
    else()
        target_include_directories(${name} PUBLIC ${view})
    endif()
    target_link_libraries(${name} PUBLIC ${LAYER_USES} ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
endfunction()
