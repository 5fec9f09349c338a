# The Debian package as Debian's own tools judge it: cpack makes it from the
# build, lintian finds no error or warning in it, and none of the hardening
# notes (which lintian gives as information only). The changelog's newest entry
# is this version, which lintian does not check in a binary package.
#   cmake -DBUILD=... -DOUT=... -DSOURCE=... -DVERSION=... -DCPACK=... -DLINTIAN=... -P debian_package_test.cmake
cmake_minimum_required(VERSION 3.20)
file(STRINGS ${SOURCE}/doc/changelog.in top LIMIT_COUNT 1)
if(NOT top MATCHES "^numerology \\(${VERSION}\\) ")
  message(FATAL_ERROR "The changelog's newest entry is \"${top}\", not version ${VERSION}")
endif()

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} --config ${BUILD}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs n)
if(NOT status EQUAL 0 OR NOT n EQUAL 1)
  message(FATAL_ERROR "cpack made no single package (status ${status}):\n${out}")
endif()

execute_process(COMMAND ${LINTIAN} --display-info --tag-display-limit 0 ${debs}
                RESULT_VARIABLE status OUTPUT_VARIABLE tags ERROR_VARIABLE err)
message("${tags}")
string(REGEX MATCHALL "(^|\n)(E|W|I: [^\n]*: hardening-)[^\n]*" faults "${tags}")
if(NOT status EQUAL 0 OR faults)
  message(FATAL_ERROR "lintian (status ${status}) finds the package faulty:\n${faults}\n${err}")
endif()
