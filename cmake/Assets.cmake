set(SHIPPED_DIR ${CMAKE_BINARY_DIR}/share/quorvel-casino)
add_custom_target(assets ALL)
