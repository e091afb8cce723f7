# Backends: headless for tests and benchmarks, a real window (SDL2) for the programs.
# Object libraries: the core calls into the backend and the backend into the core, so a
# backend's objects go straight into the program instead of an archive scanned once.
find_package(PNG REQUIRED)
add_library(volmek_backend_headless OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/backend_headless.cpp)
target_link_libraries(volmek_backend_headless PUBLIC volmek_platform PNG::PNG)

find_package(SDL2 CONFIG QUIET)
if(TARGET SDL2::SDL2)
  set(VOLMEK_SDL2 SDL2::SDL2)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  set(VOLMEK_SDL2 PkgConfig::SDL2)
endif()
add_library(volmek_backend_sdl OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/backend_sdl.cpp)
target_link_libraries(volmek_backend_sdl PUBLIC volmek_platform ${VOLMEK_SDL2} ${CMAKE_DL_LIBS})
