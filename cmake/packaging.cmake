# Installation and the packages: a .deb on Unix, a zip on Windows.
if(WIN32)
  # The zip: the program and a plain-text README for Windows users, CR LF lines.
  if(NUMEROLOGY_PRINT_COMMAND STREQUAL "")
    set(windows_print_setting "(none: the default printer)")
  else()
    set(windows_print_setting "${NUMEROLOGY_PRINT_COMMAND}")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/doc/README-windows.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS numerology RUNTIME DESTINATION .)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
  set(CPACK_PACKAGE_NAME numerology)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

include(GNUInstallDirs)

install(TARGETS numerology RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/doc/numerology.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(NUMEROLOGY_PACKAGE_MAINTAINER "Numerology Maintainers <maintainer@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME numerology)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "numerology")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Numerology consultation at a PC-style text console")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive consultation for a numerology operator: the customer's name and\n\
date of birth, the Name, Birth and Fate Numbers and eight readings, with a\n\
report file and a running customer log, in the look of a PC text-mode program.")
set(CPACK_PACKAGE_CONTACT ${NUMEROLOGY_PACKAGE_MAINTAINER})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_PACKAGE_NAME numerology)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${NUMEROLOGY_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/numerology")

# Let dpkg-shlibdeps work out the library packages when it is there; otherwise
# name the ones the curses build links against.
find_program(NUMEROLOGY_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(NUMEROLOGY_DPKG_SHLIBDEPS)
if(NUMEROLOGY_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libncursesw6, libtinfo6")
endif()

include(CPack)
