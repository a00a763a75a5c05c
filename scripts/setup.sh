# shellcheck shell=bash disable=SC2034  # the lists are read by the scripts that source this file
# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

# Shared by the scripts: the one set of Debian package lists, installing what is missing, and running a step
# with its output in a log file that is printed when the step fails. Sourced, not run.
#
# A step that fails ends the script where it runs: run_logged and build_logged call exit themselves, so they
# stop the script even when called from a function that runs under if, || or && (where set -e is off). Do not
# call them inside $(...): exit would only leave the command substitution.
set -o pipefail
shopt -s inherit_errexit

# What building and running the program needs (scripts/run): the compiler and build tools, Qt with its
# translation tools, the X server's key state (libxcb1-dev, libxcb-xkb-dev: a held key's repeats; libxcb-randr0-dev:
# the monitor's size; libxkbcommon-dev: a key's name for the screen reader during a delay), the icon's
# renderer and the guides' converter (rsvg-convert, pandoc), and what the program loads at run time: the font
# its window falls back to and Qt's own Slovak texts.
# The package recommends qt6-wayland at run time; building does not need it.
BLUDISKO_BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev libxcb-xkb-dev libxcb-randr0-dev libxkbcommon-dev
  librsvg2-bin pandoc
  qt6-translations-l10n fonts-liberation2
)
# What the tests and benchmarks add (scripts/test, scripts/bench): clang with its sanitizer and fuzzer
# runtime, GoogleTest, Google Benchmark.
BLUDISKO_TEST_PACKAGES=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-xserver-utils openbox x11-utils
)
# Both lists: what scripts/test and scripts/bench install.
BLUDISKO_PACKAGES=("${BLUDISKO_BUILD_PACKAGES[@]}" "${BLUDISKO_TEST_PACKAGES[@]}")

# The accessibility tests: Qt's private headers switch accessibility on in process; the end-to-end tests run
# their own X server, D-Bus session and accessibility bus, read the program with pyatspi, and with the
# screen reader itself (orca, speaking through speech-dispatcher); CTest's a11y_sleep_bus calls over such a bus
# with GLib's D-Bus (python3-gi) and counts the answers with dbus-monitor (dbus-bin).
BLUDISKO_A11Y_PACKAGES=(
  qt6-base-private-dev
  xvfb dbus dbus-bin at-spi2-core python3-pyatspi python3-gi
  orca speech-dispatcher openbox xdotool
)

# The style checks (scripts/lint): C++, the shell scripts, the Python of the tests, the licences. Configuring
# the tests for clang-tidy wants GoogleTest and Qt's private headers.
BLUDISKO_LINT_PACKAGES=(
  libgtest-dev qt6-base-private-dev
  clang-format clang-tidy reuse
  shellcheck python3 pyflakes3
)

# The package and its checks (scripts/package): Debian's tools, the icon sizes (rsvg-convert), the HTML guides
# (pandoc or python-markdown), the menu entry and AppStream validators, lintian.
BLUDISKO_PACKAGE_PACKAGES=(
  git dpkg-dev binutils python3
  librsvg2-bin pandoc python3-markdown
  desktop-file-utils appstream lintian
)

# The screenshots (scripts/screenshots): an X server, a window manager for the frames, clicks and captures,
# and GNOME's Qt style for the settings block under it.
BLUDISKO_SCREENSHOT_PACKAGES=(
  xvfb openbox xdotool imagemagick x11-utils adwaita-qt6
)

# The benchmarks (scripts/bench): start-up timing and an X server of their own.
BLUDISKO_BENCH_PACKAGES=(
  hyperfine xvfb xauth python3
)

# Stops the script with a message.
die() {
  echo "$*" >&2
  exit 1
}

# Installs whichever of the given packages are missing; silent when none is. Ends the script when apt-get fails.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=() log
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  log=$(mktemp)
  if [ -z "${BLUDISKO_APT_UPDATED:-}" ]; then
    run_logged "apt-get update" "$log" "${sudo[@]}" apt-get update -qq
    export BLUDISKO_APT_UPDATED=1
  fi
  run_logged "installing ${missing[*]}" "$log" \
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  rm -f "$log"
}

# Runs a command with its output (standard output and error) in a log file. On success prints nothing; on a
# failure prints the log and ends the script with the command's exit status.
run_logged() {  # what, log file, command...
  local what=$1 log=$2 rc=0
  shift 2
  mkdir -p "$(dirname "$log")"
  "$@" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    cat "$log" >&2
    echo "FAILED: $what (exit status $rc; its output, above, is in $log)" >&2
    exit "$rc"
  fi
}

# Builds with cmake --build, the output in a log file: says what it builds and how long it took; on a terminal
# shows ninja's [done/total] count while it runs. On a failure prints the log (the compiler's messages, which
# ninja writes to standard output) and ends the script.
build_logged() {  # what, log file, cmake --build arguments...
  local what=$1 log=$2 rc=0 started=$SECONDS
  shift 2
  mkdir -p "$(dirname "$log")"
  echo "building $what..."
  if [ -t 1 ]; then
    cmake --build "$@" 2>&1 | tee "$log" | show_progress || rc=$?
  else
    cmake --build "$@" >"$log" 2>&1 || rc=$?
  fi
  if [ "$rc" -ne 0 ]; then
    cat "$log" >&2
    echo "FAILED: building $what (exit status $rc; the build's output, above, is in $log)" >&2
    exit "$rc"
  fi
  echo "built $what in $((SECONDS - started)) s"
}

# Turns ninja's lines into one status line, rewritten in place: steps done of all, seconds since the start.
show_progress() {
  local line shown="" started=$SECONDS
  while IFS= read -r line; do
    if [[ $line =~ ^\[([0-9]+/[0-9]+)\] ]]; then
      printf '\r  [%s] %d s' "${BASH_REMATCH[1]}" $((SECONDS - started))
      shown=yes
    fi
  done
  if [ -n "$shown" ]; then printf '\r\033[K'; fi
}

# Prints the lines of a script's leading comment block that follow its SPDX lines: its --help.
print_help() {  # script
  awk '!licence { if (/SPDX-License-Identifier/) licence = 1; next }
       !started && /^$/ { next }
       /^#/ { sub(/^# ?/, ""); print; started = 1; next }
       { exit }' "$1"
}

# Handles -h and --help for the script that sources this: prints its help and ends.
handle_help() {  # script, arguments...
  local script=$1 a
  shift
  for a in "$@"; do
    case $a in
      -h | --help)
        print_help "$script"
        exit 0
        ;;
    esac
  done
}

repo_root() {
  cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd
}
