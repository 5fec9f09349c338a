# The browser edition: the program as WebAssembly with its page, in one static
# folder (the page folder) that any web server can serve.
set(NUMEROLOGY_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/.." CACHE PATH "Folder that receives the static page")
set(NUMEROLOGY_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf" CACHE FILEPATH
    "Monospace font with every code page 437 glyph (Debian: fonts-dejavu-core)")
# The page ships the font cut down to its glyphs, as WOFF2 (Debian: fonttools, woff2).
find_program(NUMEROLOGY_PYFTSUBSET pyftsubset)
find_program(NUMEROLOGY_WOFF2_COMPRESS woff2_compress)
set(NUMEROLOGY_WEB_FONT_LICENSE "/usr/share/doc/fonts-dejavu-core/copyright" CACHE FILEPATH
    "The font's licence, shipped beside it")
get_filename_component(page_dir "${NUMEROLOGY_WEB_PAGE_DIR}" ABSOLUTE)

foreach(needed "${NUMEROLOGY_WEB_FONT}" "${NUMEROLOGY_PYFTSUBSET}" "${NUMEROLOGY_WOFF2_COMPRESS}")
  if(NOT EXISTS "${needed}")
    message(FATAL_ERROR "The web page needs ${needed} (scripts/dev.sh web installs it: Debian packages fonts-dejavu-core, fonttools, woff2)")
  endif()
endforeach()

# The report and log files: the Unix implementation, unless this folder has a
# files.cpp of its own (the browser's file system is POSIX-like).
set(web_dir "${PROJECT_SOURCE_DIR}/src/platform/web")
if(NOT EXISTS "${web_dir}/files.cpp")
  target_sources(numerology_core PRIVATE "${PROJECT_SOURCE_DIR}/src/platform/posix/files.cpp")
endif()

# Linked into the program through the backend.
target_link_options(numerology_backend INTERFACE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE -sEXPORT_NAME=createNumerology -sENVIRONMENT=web
  -sINVOKE_RUN=0 -sEXPORTED_RUNTIME_METHODS=callMain,FS
  "--pre-js=${web_dir}/files.pre.js")
set_property(TARGET numerology_backend APPEND PROPERTY INTERFACE_LINK_DEPENDS "${web_dir}/files.pre.js")

# The program lands in the page folder (it is defined after this file is read).
function(numerology_web_program)
  set_target_properties(numerology PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${page_dir}" SUFFIX ".js")
endfunction()
cmake_language(DEFER CALL numerology_web_program)

# The page around it: our files, the colour sheet and the font with its licence.
set(page_files
  "${PROJECT_SOURCE_DIR}/web/page/index.html"
  "${PROJECT_SOURCE_DIR}/web/page/page.css"
  "${PROJECT_SOURCE_DIR}/web/page/page.js"
  "${PROJECT_SOURCE_DIR}/web/page/storage.js"
  "${PROJECT_SOURCE_DIR}/web/page/offline.js"
  "${PROJECT_SOURCE_DIR}/web/page/manifest.webmanifest")
set(page_outputs)
foreach(f ${page_files})
  get_filename_component(name "${f}" NAME)
  add_custom_command(OUTPUT "${page_dir}/${name}" COMMAND ${CMAKE_COMMAND} -E copy "${f}" "${page_dir}/${name}"
                     DEPENDS "${f}" VERBATIM)
  list(APPEND page_outputs "${page_dir}/${name}")
endforeach()
add_custom_command(OUTPUT "${page_dir}/DejaVuSansMono-LICENSE.txt"
                   COMMAND ${CMAKE_COMMAND} -E copy "${NUMEROLOGY_WEB_FONT_LICENSE}" "${page_dir}/DejaVuSansMono-LICENSE.txt"
                   DEPENDS "${NUMEROLOGY_WEB_FONT_LICENSE}" VERBATIM)
list(APPEND page_outputs "${page_dir}/DejaVuSansMono-LICENSE.txt")

# The colour sheet, the files' names and the font's code points come from the program's own tables,
# through a helper run under node at build time.
add_executable(numerology_page_assets "${web_dir}/assets/page_assets.cpp" "${PROJECT_SOURCE_DIR}/src/platform/cp437.cpp")
target_include_directories(numerology_page_assets PRIVATE "${PROJECT_SOURCE_DIR}/src" "${CMAKE_BINARY_DIR}/generated")
target_compile_options(numerology_page_assets PRIVATE ${warnings})
# One file: this emscripten would fetch() a separate .wasm, which node cannot do from a path.
target_link_options(numerology_page_assets PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1)
# Plain node: emcmake's emulator adds an option for threads that newer node refuses.
list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 node)
set_target_properties(numerology_page_assets PROPERTIES CROSSCOMPILING_EMULATOR "${node}")
set(assets_dir "${CMAKE_BINARY_DIR}/page-assets")
add_custom_command(OUTPUT "${page_dir}/palette.css" "${page_dir}/names.js" "${assets_dir}/unicodes.txt"
                   COMMAND ${CMAKE_COMMAND} -E make_directory "${assets_dir}"
                   COMMAND numerology_page_assets "${page_dir}/palette.css" "${page_dir}/names.js" "${assets_dir}/unicodes.txt"
                   DEPENDS numerology_page_assets VERBATIM)
# Unhinted: browsers draw a monospace font at screen sizes well without the
# hints, which are over half of DejaVu's bytes.
add_custom_command(OUTPUT "${page_dir}/DejaVuSansMono-PC.woff2"
                   COMMAND "${NUMEROLOGY_PYFTSUBSET}" "${NUMEROLOGY_WEB_FONT}" "--unicodes-file=${assets_dir}/unicodes.txt"
                           "--output-file=${assets_dir}/DejaVuSansMono-PC.ttf" --no-hinting --layout-features= --name-IDs=* --drop-tables+=FFTM
                   COMMAND "${NUMEROLOGY_WOFF2_COMPRESS}" "${assets_dir}/DejaVuSansMono-PC.ttf"
                   COMMAND ${CMAKE_COMMAND} -E copy "${assets_dir}/DejaVuSansMono-PC.woff2" "${page_dir}/DejaVuSansMono-PC.woff2"
                   DEPENDS "${NUMEROLOGY_WEB_FONT}" "${assets_dir}/unicodes.txt" VERBATIM)
list(APPEND page_outputs "${page_dir}/palette.css" "${page_dir}/names.js" "${page_dir}/DejaVuSansMono-PC.woff2")
add_custom_target(numerology_page ALL DEPENDS ${page_outputs})

# Last, once everything is in the page folder: the icons, the service worker with
# the list of the page's files, and the gzip copies the server sends (web/pack.js).
# It runs on every build; files whose bytes do not change keep their dates.
find_program(NUMEROLOGY_NODE NAMES node nodejs REQUIRED DOC "node, for web/pack.js")
add_custom_target(numerology_pack ALL
  COMMAND "${NUMEROLOGY_NODE}" "${PROJECT_SOURCE_DIR}/web/pack.js" "${page_dir}"
  DEPENDS "${PROJECT_SOURCE_DIR}/web/pack.js" "${PROJECT_SOURCE_DIR}/web/page/sw.js" "${NUMEROLOGY_PALETTE}" VERBATIM)
# After every target of the build that is built by default, whatever it puts there.
function(numerology_pack_last)
  get_property(targets DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(excluded ${t} EXCLUDE_FROM_ALL)
    if(NOT t STREQUAL "numerology_pack" AND NOT excluded)
      add_dependencies(numerology_pack ${t})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL numerology_pack_last)
