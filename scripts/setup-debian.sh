#!/usr/bin/env bash
# Installs the Debian 12 packages that The Vellumar needs, skipping those already present:
#   setup-debian.sh editor   building and running the editor
#   setup-debian.sh tests    that, and building the tests and the benchmarks
# Uses sudo when not run as root. Says one line a step; what apt-get and dpkg say goes to
# build/setup-debian.log, which a failing step names.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
log="$root/build/setup-debian.log"

# qt6-wayland lets the editor run natively on a Wayland desktop, Debian's default; the build
# draws the icon and the mouse pointer from their SVG drawings with qt6-svg; libpng-dev and
# libimagequant-dev write the game's colour maps.
editor_packages=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-wayland
  libpng-dev libimagequant-dev)
# pulseaudio and its tools let a test hear what the editor plays; desktop-file-utils checks
# the installed menu entry; lintian the Debian package, whose dependencies dpkg-dev and file
# work out as Debian's own packages do; xvfb, openbox and xdotool give a test a screen of its
# own with a window manager, and real pointer and key input on it; clang-format checks the
# code's layout.
test_packages=(libgtest-dev libbenchmark-dev pulseaudio pulseaudio-utils desktop-file-utils
  lintian dpkg-dev file xvfb openbox xdotool clang-format)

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

user="$(id -un)"
as_root_command="su - -c \"apt-get install -y --no-install-recommends ${missing[*]}\""
# What a user without root rights can do about it, with or without sudo on the machine.
explain_root() {  # explain_root <how to join the sudo group>
  cat >&2 <<TEXT
Either
  - install them as root, then run this command again:
      $as_root_command
  - or $1
TEXT
}

as_root=()
if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
  echo "setup-debian.sh: these Debian packages are missing: ${missing[*]}" >&2
  echo "Installing them needs root rights: this user is not root, and sudo is not installed." >&2
  explain_root "install sudo and join the sudo group, then log out and in again and run this
    command again:
      su - -c \"apt-get install -y sudo && adduser $user sudo\""
  exit 1
fi
echo "These Debian packages are missing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  # Asked once, before any step, so that its password prompt does not break into a step's
  # line and a refusal is told as one.
  if ! sudo -v; then
    if id -Gn | grep -qw sudo; then
      echo "setup-debian.sh: sudo refused $user (a wrong password, or no terminal to ask" \
        "for one), so nothing was installed." >&2
      explain_root "run this command again in a terminal and give $user's own password when
    sudo asks for it."
    else
      echo "setup-debian.sh: sudo refused $user, who is not in the sudo group, so nothing" \
        "was installed." >&2
      explain_root "join the sudo group as root, then log out and in again and run this
    command again:
      su - -c \"adduser $user sudo\""
    fi
    exit 1
  fi
  as_root=(sudo)
fi

mkdir -p "$root/build"
echo "setup-debian.sh $1: installing ${missing[*]}" >"$log"

# apt-get as root and without questions; sudo resets the environment, so the variable goes
# in through env. Its output goes to the log.
apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>>"$log" </dev/null; }

failed() {  # failed <what failed>
  echo "failed"
  {
    echo "setup-debian.sh: $1."
    grep '^E: ' "$log" | sed 's/^/  /'
    echo "What apt-get and dpkg said is in $log"
  } >&2
  exit 1
}

printf 'Updating the list of Debian packages... '
apt_get update >>"$log" || failed "apt-get update failed"
echo "done"

# How many packages come with them, and how much is to be downloaded, from apt's own plan.
install_options=(install -y --no-install-recommends)
plan="$(apt_get "${install_options[@]}" -s "${missing[@]}")" || {
  echo "$plan" >>"$log"
  printf 'Installing the missing Debian packages... '
  failed "apt-get cannot install ${missing[*]}"
}
echo "$plan" >>"$log"
count=0
while read -r first _; do
  [ "$first" = Inst ] && count=$((count + 1))
done <<<"$plan"
bytes=0
while read -r uri _ size _; do
  [[ "$uri" == \'* ]] && [[ "$size" =~ ^[0-9]+$ ]] && bytes=$((bytes + size))
done < <(apt_get "${install_options[@]}" -qq --print-uris "${missing[@]}" || true)
noun="packages"
[ "$count" -eq 1 ] && noun="package"
if [ "$bytes" -eq 0 ]; then
  download=""
elif [ "$bytes" -lt 500000 ]; then
  download=" (less than 1 MB)"
else
  download=" (about $(((bytes + 500000) / 1000000)) MB)"
fi

printf 'Installing %s Debian %s%s... ' "$count" "$noun" "$download"
apt_get "${install_options[@]}" -q "${missing[@]}" >>"$log" ||
  failed "apt-get could not install ${missing[*]}"
echo "done"
