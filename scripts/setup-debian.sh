#!/usr/bin/env bash
# Installs the Debian 12 packages that The Vellumar needs, skipping those already present:
#   setup-debian.sh editor   building and running the editor
#   setup-debian.sh tests    that, and building the tests and the benchmarks
# Uses sudo when not run as root.
set -euo pipefail

# qt6-wayland lets the editor run natively on a Wayland desktop, Debian's default; the build
# draws the icon and the mouse pointer from their SVG drawings with qt6-svg; libpng-dev and
# libimagequant-dev write the game's colour maps.
editor_packages=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-wayland
  libpng-dev libimagequant-dev)
# pulseaudio and its tools let a test hear what the editor plays; desktop-file-utils checks
# the installed menu entry; xvfb, openbox and xdotool give a test a screen of its own with a
# window manager, and real pointer and key input on it.
test_packages=(libgtest-dev libbenchmark-dev pulseaudio pulseaudio-utils desktop-file-utils
  xvfb openbox xdotool)

case "${1:-}" in
  editor) packages=("${editor_packages[@]}") ;;
  tests) packages=("${editor_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: setup-debian.sh editor|tests" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# What a user without root rights can do about it.
explain_root() {
  cat >&2 <<TEXT
Installing them needs root rights. Either
  - install them as root, then run this command again:
      su - -c "apt-get install -y --no-install-recommends ${missing[*]}"
  - or install sudo and join the sudo group, then log out and in again and run this
    command again:
      su - -c "apt-get install -y sudo && adduser $(id -un) sudo"
TEXT
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup-debian.sh: these Debian packages are missing: ${missing[*]}" >&2
    echo "This user is not root, and sudo is not installed." >&2
    explain_root
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing the missing Debian packages: ${missing[*]}"
# sudo resets the environment, so the variable goes in through env.
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
  ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "setup-debian.sh: installing ${missing[*]} failed." >&2
  if [ ${#as_root[@]} -gt 0 ]; then
    echo "If sudo refused this user:" >&2
    explain_root
  fi
  exit 1
fi
