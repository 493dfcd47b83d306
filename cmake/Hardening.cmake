# Release builds carry the distribution's hardening, as Debian's dpkg-buildflags gives it with
# hardening=+all: checked string and memory functions, a stack protector, and a relocation table
# that is read-only once the program is linked and started. Sanitizer and fuzzing builds are not
# Release builds: _FORTIFY_SOURCE would hide faults from AddressSanitizer.
option(SELENAR_HARDENING "Build Release programs with the distribution's hardening" ON)
set(SELENAR_HARDENED OFF)
if(SELENAR_HARDENING AND CMAKE_BUILD_TYPE STREQUAL "Release")
  set(SELENAR_HARDENED ON)
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
