# Tests of the screen units (mouse interface, driver path, 3-D buttons), on the headless backend.
volmek_test_suite(screen_tests screen volmek_screen volmek_backend_headless)
