#!/usr/bin/env bash
# Shared by ./play and ./check: installs the Debian packages the build needs
# (only those that are missing) and configures a CMake build folder.
set -euo pipefail

# OpenAL Soft opens ALSA or PulseAudio at run time: their libraries are only
# recommended by it, so they are named here. The end-to-end tests run the
# game on Xvfb under openbox and send it input through XTest. The package
# tests build the Debian package (dpkg-dev, file) and check it with the
# desktop's and Debian's tools; bench/lightness.sh watches windows drawn
# through the X server's damage events. The UI tests tell Qt that the activation
# left for another program through its platform interface (private headers).
# A screen reader's view of the game is walked through AT-SPI on a session
# bus of the test's own (dbus-daemon, at-spi2-core, Python's AT-SPI module),
# and played by ear with the screen reader itself (orca, speaking through
# speech-dispatcher).
# The game also plays on a Wayland desktop: Weston, run as a window of the
# tests' X server, with XWayland, and Qt's Wayland platform.
# The package tests launch the installed menu entry with gio (libglib2.0-bin).
# The game's translations are made with Qt Linguist's tools (qt6-l10n-tools,
# qt6-tools-dev); Qt's own texts in the player's language come from
# qt6-translations-l10n.
TOLLIVAR_PACKAGES=(
  cmake g++ pkg-config ninja-build
  qt6-base-dev qt6-base-private-dev libopenal-dev libsndfile1-dev libgif-dev
  libasound2 libpulse0
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth openbox libx11-dev libxtst-dev libxdamage-dev
  dpkg-dev file desktop-file-utils appstream lintian
  dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher
  weston xwayland qt6-wayland
  libglib2.0-bin
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)

ensure_packages() {
  local missing=() p
  for p in "${TOLLIVAR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure_build <source dir> <build dir> <build type> [extra cmake args...]
configure_build() {
  local src=$1 dir=$2 type=$3
  shift 3
  if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
  fi
}
