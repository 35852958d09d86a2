# The target `assets` fills build/share/quorvel-casino, where the programs in build/bin look for their files.
set(SHIPPED_DIR ${CMAKE_BINARY_DIR}/share/quorvel-casino)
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

install(DIRECTORY ${SHIPPED_DIR} DESTINATION share)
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
