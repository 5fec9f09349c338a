# The resources of numerology.exe, compiled with windres: the version
# information from the project version, the icon made from its text picture,
# and the application manifest. An object library of their own, so that the
# compiler's warning options of the program never reach windres.
enable_language(RC)

set(resource_source ${PROJECT_SOURCE_DIR}/src/platform/windows/resources)
set(resource_dir ${CMAKE_BINARY_DIR}/resources)
set(icon_rc ${resource_dir}/icon.rc)
set(manifest ${resource_source}/numerology.manifest)

add_custom_command(OUTPUT ${icon_rc}
                   COMMAND ${CMAKE_COMMAND} -DICON=${resource_source}/icon.txt
                           -DPALETTE=${NUMEROLOGY_PALETTE} -DOUTPUT=${icon_rc}
                           -P ${CMAKE_CURRENT_LIST_DIR}/windows-icon.cmake
                   DEPENDS ${resource_source}/icon.txt ${NUMEROLOGY_PALETTE}
                           ${CMAKE_CURRENT_LIST_DIR}/windows-icon.cmake ${CMAKE_CURRENT_LIST_DIR}/palette.cmake
                   VERBATIM)

# A double quote in a resource string is written twice.
string(REPLACE "\"" "\"\"" rc_copyright "Copyright (C) ${NUMEROLOGY_COPYRIGHT}")
configure_file(${resource_source}/numerology.rc.in ${resource_dir}/numerology.rc @ONLY)
set_source_files_properties(${resource_dir}/numerology.rc PROPERTIES OBJECT_DEPENDS "${icon_rc};${manifest}")

add_library(numerology_resources OBJECT ${resource_dir}/numerology.rc)
target_sources(numerology PRIVATE $<TARGET_OBJECTS:numerology_resources>)
