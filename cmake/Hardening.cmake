# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all), for every build but the
# sanitizer one: its instrumentation checks the same memory accesses, and _FORTIFY_SOURCE's checked
# functions would bypass its interceptors.
option(BLUDISKO_HARDENING "Build with the hardening flags Debian uses" ON)

if(BLUDISKO_HARDENING AND NOT BLUDISKO_SANITIZE)
  # A position-independent executable, so that address-space randomisation covers the program too.
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  add_compile_options(-fstack-protector-strong -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
    add_compile_options(-fcf-protection)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    add_compile_options(-mbranch-protection=standard)
  endif()
  # The checked string and memory functions need the optimiser; without it glibc only warns.
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  # Relocations resolved at start and the table made read-only after them.
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
