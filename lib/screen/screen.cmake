# What the plot windows and the panel both stand on: the mouse driver interface, the driver-path
# file, and the 3-D buttons with the bevels, the desktop and the about box.
# The fixed DOS directory of the driver-path file maps to VOLMEK_DRIVER_DIR.
set(VOLMEK_DRIVER_DIR "${PROJECT_SOURCE_DIR}/data" CACHE PATH
    "Directory that holds pathDrvs.cfg (the DOS directory d:/zvt/lib)")
volmek_unit_library(volmek_screen screen volmek_platform)
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/screen/RutaDrv.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS VOLMEK_DRIVER_DIR="${VOLMEK_DRIVER_DIR}")
