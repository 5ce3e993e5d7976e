# shellcheck shell=bash
# Sourced by the scripts beside it: the Debian packages they need, and installing those missing.
# When everything is there it neither needs root nor touches the network.

# xvfb and xdotool run the demo on a virtual display, for its end-to-end test and for
# scripts/demo.sh on a machine without a screen. clang and its runtime build the fuzz targets, and
# doxygen renders the reference documentation.
# shellcheck disable=SC2034 # used by the scripts that source this one
vx_packages=(cmake ninja-build g++ qt6-base-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool clang libclang-rt-dev doxygen)

install_missing_packages() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}
