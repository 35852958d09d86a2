# The target `assets` fills build/share/games/quorvel-casino, where the programs in build/bin look for their files, as
# the installed game does in <prefix>/share/games/quorvel-casino: a folder of its own, apart from the saves in
# $XDG_DATA_HOME/quorvel-casino.
set(SHIPPED_DIR ${CMAKE_BINARY_DIR}/share/games/quorvel-casino)
set(LEDGER_DIR ${CMAKE_BINARY_DIR}/baked)

find_package(Threads REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Copies a folder of the project whenever a file in it is changed, added or removed.
function(ship_folder source name)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
    file(CONFIGURE OUTPUT ${LEDGER_DIR}/${name}.list CONTENT "${files}")
    set(copy make_directory)
    if(files)
        set(copy copy_directory ${CMAKE_SOURCE_DIR}/${source})
    endif()
    add_custom_command(
        OUTPUT ${LEDGER_DIR}/${name}.copied
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${SHIPPED_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E ${copy} ${SHIPPED_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E touch ${LEDGER_DIR}/${name}.copied
        DEPENDS ${files} ${LEDGER_DIR}/${name}.list
        COMMENT "Copying ${source}"
        VERBATIM)
endfunction()

function(ship_font name file package)
    find_file(FONT_${name} ${file} PATHS /usr/share/fonts
              PATH_SUFFIXES truetype/roboto/unhinted opentype/roboto/slab truetype/droid REQUIRED)
    configure_file(${FONT_${name}} ${SHIPPED_DIR}/fonts/${name} COPYONLY)
    # A font goes nowhere without its licence.
    find_file(LICENCE_${name} copyright PATHS /usr/share/doc/${package} NO_DEFAULT_PATH REQUIRED)
    configure_file(${LICENCE_${name}} ${SHIPPED_DIR}/fonts/${package}.copyright COPYONLY)
endfunction()

ship_folder(data data)
ship_folder(assets/skeletons skeletons)
ship_font(regular.ttf RobotoCondensed-Regular.ttf fonts-roboto-unhinted)
ship_font(bold.ttf RobotoCondensed-Bold.ttf fonts-roboto-unhinted)
ship_font(slab.otf RobotoSlab-Bold.otf fonts-roboto-slab)
# For the letters that the two families lack, which a player's own folder names may hold: Chinese, Japanese, Korean.
ship_font(fallback.ttf DroidSansFallbackFull.ttf fonts-droid-fallback)
configure_file(/usr/share/common-licenses/Apache-2.0 ${SHIPPED_DIR}/fonts/Apache-2.0.txt COPYONLY)

# The bakers link none of the game's libraries. They run in every build and find out themselves what has changed.
add_library(bake STATIC tools/bake/files.cpp tools/bake/oven.cpp)
target_include_directories(bake PUBLIC tools)
target_link_libraries(bake PUBLIC fmt::fmt Threads::Threads)

add_library(pictures STATIC tools/art/family.cpp tools/art/picture.cpp tools/art/svg.cpp)
target_link_libraries(pictures PUBLIC bake)
file(GLOB_RECURSE family_sources CONFIGURE_DEPENDS tools/art/families/*.cpp)
add_executable(bake-art tools/art/main.cpp ${family_sources})
target_include_directories(bake-art PRIVATE src)
target_link_libraries(bake-art PRIVATE pictures nlohmann_json::nlohmann_json)
add_custom_target(art COMMAND bake-art ${CMAKE_SOURCE_DIR} ${SHIPPED_DIR}/art ${LEDGER_DIR}/art.ledger
                  COMMENT "Baking pictures" VERBATIM)

file(GLOB sound_sources CONFIGURE_DEPENDS tools/sound/*.cpp)
list(FILTER sound_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(synthesiser STATIC ${sound_sources})
target_compile_options(synthesiser PRIVATE -O2)
target_link_libraries(synthesiser PUBLIC bake)
add_executable(bake-sounds tools/sound/main.cpp)
target_link_libraries(bake-sounds PRIVATE synthesiser)
add_custom_target(sounds COMMAND bake-sounds ${CMAKE_SOURCE_DIR} ${SHIPPED_DIR}/sounds ${LEDGER_DIR}/sounds.ledger
                  COMMENT "Baking sounds" VERBATIM)

add_custom_target(assets ALL DEPENDS ${LEDGER_DIR}/data.copied ${LEDGER_DIR}/skeletons.copied)
add_dependencies(assets art sounds)

# The saves and the game's files are never to be removed together. An install whose prefix would put the game in the
# installing player's folder for the saves, or the saves among the game's files, is refused before it copies a thing;
# the game itself refuses to start on such a pair of folders, whatever its XDG_DATA_HOME at the time.
install(CODE [[
    if("$ENV{DESTDIR}" STREQUAL "")
        set(saves "$ENV{XDG_DATA_HOME}")
        if(NOT IS_ABSOLUTE "${saves}")
            set(saves "$ENV{HOME}/.local/share")
        endif()
        file(REAL_PATH "${saves}/quorvel-casino" saves)
        file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" prefix)
        foreach(installed "${prefix}/bin" "${prefix}/share/games/quorvel-casino")
            cmake_path(IS_PREFIX saves "${installed}" NORMALIZE game_in_saves)
            cmake_path(IS_PREFIX installed "${saves}" NORMALIZE saves_in_game)
            if(game_in_saves OR saves_in_game)
                message(FATAL_ERROR "Quorvel Casino is not installed with the prefix ${CMAKE_INSTALL_PREFIX}: "
                        "${installed} and the folder of the saves, ${saves}, would lie one in the other, and removing "
                        "the saves to start afresh would remove the game. Choose another prefix, such as ~/.local.")
            endif()
        endforeach()
    endif()
]])
install(DIRECTORY ${SHIPPED_DIR} DESTINATION share/games)
if(TARGET quorvel-casino)
    add_dependencies(quorvel-casino assets)
    install(TARGETS quorvel-casino DESTINATION bin)
endif()

# The desktop entry names the installed files in full, so it is written when the prefix is known.
install(CODE "
    get_filename_component(PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/quorvel-casino.desktop.in\"
                   \"${CMAKE_BINARY_DIR}/quorvel-casino.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/quorvel-casino.desktop DESTINATION share/applications)
