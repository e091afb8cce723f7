# Measurement and plotting: sample memories and the FFT plan (GSL), plot windows and graphs.
# Plot windows draw bevels and read the driver path (screen).
volmek_unit_library(volmek_plot plot volmek_engine volmek_screen)
if(TARGET volmek_plot)
  find_package(GSL REQUIRED)
  target_link_libraries(volmek_plot PUBLIC GSL::gsl)
endif()
