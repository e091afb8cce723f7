# The window benchmark's helpers (bench/ventana_carga.sh runs them): a frame counter loaded into
# the program with LD_PRELOAD, and the sweep period read from shots of Caso11's window.
add_library(volmek_cuadros MODULE ${CMAKE_CURRENT_LIST_DIR}/cuadros.cpp)
target_link_libraries(volmek_cuadros PRIVATE ${CMAKE_DL_LIBS})
add_executable(barrido ${CMAKE_CURRENT_LIST_DIR}/barrido.cpp)
