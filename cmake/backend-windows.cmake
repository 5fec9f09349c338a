# The Win32 console backend: wide-character API, the shell for the print verb,
# the multimedia timer for a fine timer resolution where the high-resolution
# waitable timer is missing.
target_compile_definitions(numerology_backend PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(numerology_backend PUBLIC shell32 winmm)
