# The Unix terminal backend reads the terminal's control strings from terminfo.
set(CURSES_NEED_WIDE TRUE)
set(CURSES_NEED_NCURSES TRUE)
find_package(Curses REQUIRED)
target_include_directories(numerology_backend PRIVATE ${CURSES_INCLUDE_DIRS})
target_link_libraries(numerology_backend PUBLIC ${CURSES_LIBRARIES})
