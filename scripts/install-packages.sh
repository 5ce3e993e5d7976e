# shellcheck shell=bash
# Sourced by the scripts beside it: the Debian packages they need, and installing those missing.
# When everything is there it neither needs root nor touches the network.

# xvfb and xdotool run the demo on a virtual display, for its end-to-end test and for
# scripts/demo.sh on a machine without a screen. clang and its runtime build the fuzz targets, and
# doxygen renders the reference documentation. fonts-liberation2 has the faces the platform draws
# the layouts' fonts in ("MS Sans Serif", "Courier New", ...), with the metrics they were sized for.
# dbus-daemon, at-spi2-core and python3-pyatspi let the screen reader walks ask what a reader hears.
# shellcheck disable=SC2034 # used by the scripts that source this one
vx_packages=(cmake ninja-build g++ qt6-base-dev fonts-dejavu-core fonts-liberation2 libgtest-dev libgmock-dev
  libbenchmark-dev xvfb xdotool clang libclang-rt-dev doxygen dbus-daemon dbus-bin at-spi2-core python3-pyatspi)

# With --log FILE, apt's output is added to FILE rather than shown. Returns non-zero when apt fails,
# also where the caller tests the result and so runs this without set -e.
install_missing_packages() { # [--log FILE] PACKAGE...
  local missing=() package log=""
  if [ "${1:-}" = --log ]; then
    log=$2
    shift 2
  fi
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    (
      if [ -n "$log" ]; then exec >>"$log" 2>&1; fi
      $sudo apt-get update &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    )
  fi
}
