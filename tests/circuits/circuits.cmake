# Suites of the circuit programs and their units: the shared frame and modulation, then one
# suite per program directory, run headless through the harness.
volmek_test_suite(circuits_common_tests circuits/common volmek_arnes)
foreach(i RANGE 1 11)
  string(LENGTH "${i}" largo)
  if(largo EQUAL 1)
    set(i "0${i}")
  endif()
  if(TARGET volmek_caso${i})
    volmek_test_suite(caso${i}_tests circuits/Caso${i} volmek_caso${i} volmek_arnes)
  elseif(i STREQUAL "07")
    # Caso07's solver and pattern before the program exists.
    volmek_test_suite(caso07_tests circuits/Caso07 volmek_caso07_units volmek_backend_headless)
  endif()
endforeach()
# All eleven programs' screens: their texts against the elements and windows that hold them,
# and the same pictures with the trace shortcut and without it.
volmek_test_suite(pantallas_tests circuits/pantallas volmek_caso01 volmek_caso02 volmek_caso03
                  volmek_caso04 volmek_caso05 volmek_caso06 volmek_caso07 volmek_caso08
                  volmek_caso09 volmek_caso10 volmek_caso11 volmek_arnes)
