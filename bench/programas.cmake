# A circuit program's benchmark: the whole program body headless, against the engine's own trial
# step. One executable per program, from one source: Caso11 and the sine-triangle bridge Caso04.
foreach(nombre Caso11 Caso04)
  string(TOLOWER ${nombre} bajo)
  if(TARGET volmek_${bajo} AND TARGET volmek_arnes)
    add_executable(${bajo}_bench ${CMAKE_CURRENT_LIST_DIR}/programa_bench.cpp)
    target_link_libraries(${bajo}_bench PRIVATE volmek_${bajo} volmek_arnes)
    target_compile_definitions(${bajo}_bench PRIVATE VOLMEK_PROGRAMA=${nombre}
                               VOLMEK_CABECERA="${nombre}/${nombre}.h")
  endif()
endforeach()
