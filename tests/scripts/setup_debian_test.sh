#!/usr/bin/env bash
# Runs the Debian set-up script against stand-ins for apt-get, dpkg-query, sudo and id, on a
# PATH that holds nothing else, and checks what it installs, how, and what it tells a user
# who cannot install.
#   setup_debian_test.sh <path of setup-debian.sh>
# The stand-ins' bodies are single-quoted on purpose: they expand when the stand-ins run.
# shellcheck disable=SC2016
set -uo pipefail
script="$1"
bash_path="$(command -v bash)"
# shellcheck source=tests/scripts/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# A failure names the case, and shows what the script called and said.
report_failure() {
  echo "FAIL [$case_name]: $1"
  echo "  exit $rc; calls:"
  sed 's/^/    /' "$bin/calls"
  echo "  stderr:"
  sed 's/^/    /' "$bin/stderr"
}

stub() {  # stub <name> <body>
  printf '#!%s\n%s\n' "$bash_path" "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}

# run <name> <uid> <sudo: yes|no|refuses> <installed packages, or "all"> <set>
run() {
  case_name="$1"
  bin="$work/$1"
  mkdir -p "$bin"
  : >"$bin/calls"
  for tool in env grep cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
  stub id '[ "$1" = -u ] && echo '"$2"'; [ "$1" = -un ] && echo alice; exit 0'
  stub dpkg-query 'for p in $STUB_INSTALLED; do
  if [ "$p" = all ] || [ "$p" = "${!#}" ]; then echo -n "install ok installed"; exit 0; fi
done
echo "dpkg-query: no packages found matching ${!#}" >&2; exit 1'
  stub apt-get 'echo "apt-get DEBIAN_FRONTEND=${DEBIAN_FRONTEND-unset} $*" >>"$STUB_CALLS"'
  # Like the real one, it runs the command in a reset environment.
  if [ "$3" = yes ]; then
    stub sudo 'echo "sudo $*" >>"$STUB_CALLS"
exec env -i PATH="$PATH" STUB_CALLS="$STUB_CALLS" "$@"'
  elif [ "$3" = refuses ]; then
    stub sudo 'echo "sudo: alice is not in the sudoers file." >&2; exit 1'
  fi
  (
    unset DEBIAN_FRONTEND
    PATH="$bin" STUB_CALLS="$bin/calls" STUB_INSTALLED="$4" \
      "$bash_path" "$script" "$5" >"$bin/stdout" 2>"$bin/stderr"
  )
  rc=$?
}

installs() { grep '^apt-get.* install ' "$bin/calls"; }
succeeded() { [ "$rc" -eq 0 ]; }
refused() { [ "$rc" -ne 0 ]; }
no_calls() { [ ! -s "$bin/calls" ]; }
no_sudo() { ! grep -q '^sudo' "$bin/calls"; }
says() { grep -q -- "$1" "$bin/stderr"; }
installs_pkg() { installs | grep -qw -- "$1"; }
installs_not() { ! installs | grep -qw -- "$1"; }
every_apt_call_is_noninteractive() {
  grep -q '^apt-get' "$bin/calls" &&
    ! grep '^apt-get' "$bin/calls" | grep -vq 'DEBIAN_FRONTEND=noninteractive'
}

run no-sudo 1000 no "" editor
check "fails" refused
check "installs nothing" no_calls
check "names the missing packages" says "qt6-base-dev"
check "says to run it as root" says "as root"
check "says to install sudo and join the sudo group" says "install -y sudo && adduser alice sudo"

run sudo 1000 yes "" editor
check "succeeds" succeeded
through_sudo() { grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get $1" "$bin/calls"; }
check "installs through sudo env" through_sudo install
check "updates through sudo env" through_sudo update
check "apt-get sees DEBIAN_FRONTEND past sudo's reset" every_apt_call_is_noninteractive

run sudo-refuses 1000 refuses "" editor
check "fails" refused
check "says to join the sudo group" says "adduser alice sudo"

run root 0 no "" editor
check "succeeds without sudo" succeeded
check "never calls sudo" no_sudo
check "apt-get is noninteractive" every_apt_call_is_noninteractive

run editor-set 0 no "" editor
for package in g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-wayland \
  libpng-dev libimagequant-dev; do
  check "editor set has $package" installs_pkg "$package"
done
for package in libgtest-dev libgmock-dev libbenchmark-dev pulseaudio desktop-file-utils xvfb \
  openbox xdotool; do
  check "editor set lacks $package" installs_not "$package"
done

run test-set 0 no "" tests
for package in qt6-base-dev qt6-svg-dev qt6-wayland libimagequant-dev libgtest-dev \
  libbenchmark-dev pulseaudio pulseaudio-utils desktop-file-utils xvfb openbox xdotool; do
  check "test set has $package" installs_pkg "$package"
done

run some-present 1000 yes "g++ cmake qt6-wayland" editor
check "succeeds" succeeded
check "skips what is present" installs_not "cmake"
check "skips what is present" installs_not "qt6-wayland"
check "installs what is missing" installs_pkg "ninja-build"

for set in editor tests; do
  run "all-present-$set" 1000 no all "$set"
  check "succeeds without sudo" succeeded
  check "calls no apt-get" no_calls
done

run no-set 0 no "" ""
check "a missing set is refused" refused
check "and installs nothing" no_calls

finish
