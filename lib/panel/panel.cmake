# The panel units: elements, lists, screen frame and polling. The screen frame opens the
# graphics through the plot windows.
volmek_unit_library(volmek_panel panel volmek_engine volmek_screen volmek_plot)
