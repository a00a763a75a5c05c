# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

# Shared by the scripts: installs the Debian packages a build needs, once.
# Sourced, not run.

BLUDISKO_PACKAGES=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config
  qt6-base-dev
  qt6-translations-l10n fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
)

# The accessibility tests: Qt's private headers switch accessibility on in
# process; the end-to-end test runs its own X server, D-Bus session and
# accessibility bus, and reads the program with pyatspi.
BLUDISKO_A11Y_PACKAGES=(
  qt6-base-private-dev
  xvfb dbus at-spi2-core python3-pyatspi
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
