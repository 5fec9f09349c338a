# Release builds on Linux are hardened as Debian builds its own packages
# (dpkg-buildflags): fortified C library calls, a stack protector, relocations
# made read-only and bound at start-up, and a position-independent executable.
# Debug builds go without (fortifying needs the optimiser), and so do sanitizer
# builds, whose checks get in the way of the fortified calls.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NUMEROLOGY_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(release "$<NOT:$<CONFIG:Debug>>")
# The compiler may fortify at a level of its own already: ours replaces it.
add_compile_options("$<${release}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
add_link_options("$<${release}:LINKER:-z,relro;LINKER:-z,now>")
unset(release)
