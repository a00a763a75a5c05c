# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

# Shared by the scripts: installs the Debian packages a build needs, once.
# Sourced, not run.

# What building and running the program needs (scripts/run): the compiler and build tools, Qt, and what the
# program loads at run time: the font its window falls back to and Qt's own Slovak texts.
BLUDISKO_BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libxcb1-dev
  qt6-translations-l10n fonts-liberation2
)
# What the tests and benchmarks add (scripts/test, scripts/bench): clang with its sanitizer and fuzzer
# runtime, GoogleTest, Google Benchmark.
BLUDISKO_TEST_PACKAGES=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
# Both lists: what scripts/test and scripts/bench install.
BLUDISKO_PACKAGES=("${BLUDISKO_BUILD_PACKAGES[@]}" "${BLUDISKO_TEST_PACKAGES[@]}")

# The accessibility tests: Qt's private headers switch accessibility on in
# process; the end-to-end test runs its own X server, D-Bus session and
# accessibility bus, and reads the program with pyatspi.
BLUDISKO_A11Y_PACKAGES=(
  qt6-base-private-dev
  xvfb dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher openbox xdotool
)

# Installs whichever of the given packages are missing; silent when none is.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if [ -z "${BLUDISKO_APT_UPDATED:-}" ]; then
    $sudo apt-get update -qq || return 1
    export BLUDISKO_APT_UPDATED=1
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || return 1
}

repo_root() {
  cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd
}
