# Font tables generated at build time: the stroked fonts from Debian's hershey-fonts-data, the
# small font's pixel faces from the X11 bitmap fonts of xfonts-base and xfonts-75dpi (read
# through FreeType by the generator only).
set(VOLMEK_HERSHEY_DIR /usr/share/hershey-fonts CACHE PATH "Directory of the Hershey .jhf fonts")
set(VOLMEK_X11_FONT_DIR /usr/share/fonts/X11 CACHE PATH "Directory of the X11 bitmap fonts")
set(_hershey_files rowmans.jhf rowmant.jhf greeks.jhf greekc.jhf)
list(TRANSFORM _hershey_files PREPEND ${VOLMEK_HERSHEY_DIR}/ OUTPUT_VARIABLE _font_paths)
set(_x11_files misc/4x6.pcf.gz misc/5x8.pcf.gz misc/6x12.pcf.gz
    75dpi/helvR08.pcf.gz 75dpi/helvR10.pcf.gz 75dpi/timR10.pcf.gz)
list(TRANSFORM _x11_files PREPEND ${VOLMEK_X11_FONT_DIR}/ OUTPUT_VARIABLE _x11_paths)
list(APPEND _font_paths ${_x11_paths})
foreach(_f IN LISTS _font_paths)
  if(NOT EXISTS ${_f})
    message(FATAL_ERROR "Missing ${_f}: install the Debian packages hershey-fonts-data, "
                        "xfonts-base and xfonts-75dpi")
  endif()
endforeach()

find_package(Freetype REQUIRED)
add_executable(volmek_fontgen ${CMAKE_CURRENT_SOURCE_DIR}/fontgen/fontgen.cpp
                              ${CMAKE_CURRENT_SOURCE_DIR}/fontgen/pixelfaces.cpp)
target_link_libraries(volmek_fontgen PRIVATE Freetype::Freetype)
set(_fonts_data ${CMAKE_CURRENT_BINARY_DIR}/fonts_data.cpp)
add_custom_command(
  OUTPUT ${_fonts_data}
  COMMAND volmek_fontgen ${VOLMEK_HERSHEY_DIR} ${VOLMEK_X11_FONT_DIR} ${_fonts_data}
  DEPENDS volmek_fontgen ${_font_paths}
  COMMENT "Generating font tables"
  VERBATIM)
target_sources(volmek_platform PRIVATE ${_fonts_data})
