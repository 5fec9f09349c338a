# Installation and the packages: a .deb on Unix, a zip on Windows.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows-resources.cmake)
  # The zip: the program and a plain-text README for Windows users, CR LF lines.
  # The title's rule is as long as the title; the author line goes in without
  # the blanks that centre it on the credits screen.
  set(readme_title "Numerology ${PROJECT_VERSION} for Windows")
  string(LENGTH "${readme_title}" length)
  string(REPEAT "=" ${length} readme_rule)
  string(STRIP "${NUMEROLOGY_AUTHOR_LINE}" readme_author_line)
  if(NUMEROLOGY_PRINT_COMMAND STREQUAL "")
    set(windows_print_setting "(none: the default printer)")
  else()
    set(windows_print_setting "${NUMEROLOGY_PRINT_COMMAND}")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/doc/README-windows.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS numerology RUNTIME DESTINATION .)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
  # Opens the desk with a double click, beside the program.
  configure_file(${PROJECT_SOURCE_DIR}/doc/desk.cmd ${CMAKE_BINARY_DIR}/desk.cmd @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/desk.cmd DESTINATION .)
  set(CPACK_PACKAGE_NAME numerology)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

include(GNUInstallDirs)

# The maintainer of the Debian package: by default the contact of the build.
set(NUMEROLOGY_PACKAGE_MAINTAINER "" CACHE STRING
    "Maintainer field of the Debian package, \"Name <address>\" (empty: the contact name and e-mail)")
if(NUMEROLOGY_PACKAGE_MAINTAINER STREQUAL "")
  set(package_maintainer "${NUMEROLOGY_CONTACT_NAME} <${NUMEROLOGY_CONTACT_EMAIL}>")
else()
  set(package_maintainer "${NUMEROLOGY_PACKAGE_MAINTAINER}")
endif()

# The manual and the changelog go in compressed, without a time stamp or file
# name in the gzip header, so that the same sources make the same package.
set(packaged_docs ${CMAKE_BINARY_DIR}/packaged-docs)
configure_file(${PROJECT_SOURCE_DIR}/doc/copyright.in ${packaged_docs}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/doc/changelog.in ${packaged_docs}/changelog @ONLY)
add_custom_command(OUTPUT ${packaged_docs}/numerology.1.gz
                   COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/doc/numerology.1 > ${packaged_docs}/numerology.1.gz
                   DEPENDS ${PROJECT_SOURCE_DIR}/doc/numerology.1)
add_custom_command(OUTPUT ${packaged_docs}/changelog.gz
                   COMMAND gzip -9nc ${packaged_docs}/changelog > ${packaged_docs}/changelog.gz
                   DEPENDS ${packaged_docs}/changelog)
add_custom_target(packaged_docs ALL DEPENDS ${packaged_docs}/numerology.1.gz ${packaged_docs}/changelog.gz)

install(TARGETS numerology RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cmake --install --strip, the package) drops the compiler's
# notes as well, as Debian's strip step does.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/numerology\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES ${packaged_docs}/numerology.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaged_docs}/copyright ${packaged_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME numerology)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "numerology")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PC-style text console consultation of name and birth-date numbers")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive consultation for a numerology operator: the customer's name and\n\
date of birth, the Name, Birth and Fate Numbers and eight readings, with a\n\
report file and a running customer log, in the look of a PC text-mode program.")
set(CPACK_PACKAGE_CONTACT ${package_maintainer})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# As Debian's own packages: the program stripped, directories rwxr-xr-x
# whatever the umask.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_NAME numerology)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${package_maintainer})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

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
