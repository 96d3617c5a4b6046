#!/usr/bin/env bash
# Runs the Debian set-up script against stand-ins for apt-get, dpkg-query, sudo and id, on a
# PATH that holds nothing else, and checks what it installs, how, what it says on the
# terminal and in its log, and what it tells a user who cannot install.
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
  echo "  stdout:"
  sed 's/^/    /' "$bin/stdout"
  echo "  stderr:"
  sed 's/^/    /' "$bin/stderr"
}

stub() {  # stub <name> <body>
  printf '#!%s\n%s\n' "$bash_path" "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}

# run <name> <uid> <sudo: yes|no|refuses> <installed packages, or "all"> <set>
# The user's groups are $groups ("alice" unless set); $apt_fails names the apt-get step that
# fails (update, plan or install); each package to download is $download_size bytes.
run() {
  case_name="$1"
  bin="$work/$1"
  mkdir -p "$bin" "$bin/repo/scripts"
  # A copy in a project folder of its own, which gets the build folder and the log.
  cp "$script" "$bin/repo/scripts/setup-debian.sh"
  log="$bin/repo/build/setup-debian.log"
  : >"$bin/calls"
  for tool in env grep cat dirname mkdir sed; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
  stub id '[ "$1" = -u ] && echo '"$2"'; [ "$1" = -un ] && echo alice
[ "$1" = -Gn ] && echo "$STUB_GROUPS"; exit 0'
  stub dpkg-query 'for p in $STUB_INSTALLED; do
  if [ "$p" = all ] || [ "$p" = "${!#}" ]; then echo -n "install ok installed"; exit 0; fi
done
echo "dpkg-query: no packages found matching ${!#}" >&2; exit 1'
  # Plans, downloads and installs each package asked for and one library they need.
  stub apt-get 'echo "apt-get DEBIAN_FRONTEND=${DEBIAN_FRONTEND-unset} $*" >>"$STUB_CALLS"
packages=(); for arg in "$@"; do [[ $arg == -* || $arg == install ]] || packages+=("$arg"); done
packages+=(libneeded0)
case " $* " in
  *" update "*)
    [ "$STUB_APT_FAILS" = update ] && { echo "E: Could not resolve deb.debian.org" >&2; exit 100; }
    echo "Hit:1 http://deb.debian.org/debian bookworm InRelease" ;;
  *" -s "*)
    [ "$STUB_APT_FAILS" = plan ] && { echo "E: Unable to locate package ${packages[0]}" >&2; exit 100; }
    for p in "${packages[@]}"; do echo "Inst $p (1.0 Debian:12/stable [amd64])"; done ;;
  *" --print-uris "*)
    [ "$STUB_SIZE" -gt 0 ] && for p in "${packages[@]}"; do
      echo "'"'"'http://deb.debian.org/debian/pool/${p}_1.0_amd64.deb'"'"' ${p}_1.0_amd64.deb $STUB_SIZE SHA256:0"
    done ;;
  *)
    [ "$STUB_APT_FAILS" = install ] && { echo "E: Failed to fetch ${packages[0]}_1.0_amd64.deb" >&2; exit 100; }
    for p in "${packages[@]}"; do echo "Unpacking $p (1.0) ..."; echo "Setting up $p (1.0) ..."; done ;;
esac'
  # Like the real one, it runs the command in a reset environment; -v only checks the user.
  if [ "$3" = yes ]; then
    stub sudo 'echo "sudo $*" >>"$STUB_CALLS"
[ "$1" = -v ] && exit 0
exec env -i PATH="$PATH" STUB_CALLS="$STUB_CALLS" STUB_APT_FAILS="$STUB_APT_FAILS" \
  STUB_SIZE="$STUB_SIZE" "$@"'
  elif [ "$3" = refuses ]; then
    stub sudo 'if id -Gn | grep -qw sudo; then
  printf "Sorry, try again.\nSorry, try again.\nsudo: 3 incorrect password attempts\n" >&2
else
  echo "alice is not in the sudoers file." >&2
fi
exit 1'
  fi
  (
    unset DEBIAN_FRONTEND
    PATH="$bin" STUB_CALLS="$bin/calls" STUB_INSTALLED="$4" STUB_GROUPS="${groups:-alice}" \
      STUB_APT_FAILS="${apt_fails:-}" STUB_SIZE="${download_size:-1500000}" \
      "$bash_path" "$bin/repo/scripts/setup-debian.sh" "$5" >"$bin/stdout" 2>"$bin/stderr"
  )
  rc=$?
}

# The real install, not apt's plan of it.
installs() { grep '^apt-get.* install ' "$bin/calls" | grep -v -e ' -s ' -e ' --print-uris '; }
succeeded() { [ "$rc" -eq 0 ]; }
refused() { [ "$rc" -ne 0 ]; }
no_calls() { [ ! -s "$bin/calls" ]; }
no_apt_calls() { ! grep -q '^apt-get' "$bin/calls"; }
no_sudo() { ! grep -q '^sudo' "$bin/calls"; }
says() { grep -q -- "$1" "$bin/stderr"; }
says_not() { ! grep -q -- "$1" "$bin/stderr" "$bin/stdout"; }
prints_line() { grep -qxF -- "$1" "$bin/stdout"; }
prints_lines() { [ "$(grep -c '' "$bin/stdout")" -eq "$1" ]; }
logs() { grep -q -- "$1" "$log"; }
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
check "says sudo is not installed" says "sudo is not installed"
check "says to run it as root" says "as root"
check "says to install sudo and join the sudo group" says "install -y sudo && adduser alice sudo"

run sudo 1000 yes "" editor
check "succeeds" succeeded
through_sudo() { grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get $1" "$bin/calls"; }
check "installs through sudo env" through_sudo install
check "updates through sudo env" through_sudo update
check "apt-get sees DEBIAN_FRONTEND past sudo's reset" every_apt_call_is_noninteractive
asks_sudo_first() { [ "$(head -n 1 "$bin/calls")" = "sudo -v" ]; }
check "asks sudo for the user's password before any step" asks_sudo_first
# One line for what is missing and one a step, with the count and the size of apt's plan:
# nine packages and the library they need, 1.5 MB each.
check "names the missing packages" prints_line "These Debian packages are missing: g++ cmake \
ninja-build qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-wayland libpng-dev libimagequant-dev"
check "says the update" prints_line "Updating the list of Debian packages... done"
check "says how many packages, how large" \
  prints_line "Installing 10 Debian packages (about 15 MB)... done"
check "says nothing more" prints_lines 3
check "keeps quiet on stderr" test ! -s "$bin/stderr"
check "logs what apt-get update says" logs "^Hit:1 http://deb.debian.org"
check "logs what dpkg says" logs "^Unpacking qt6-base-dev (1.0)"
check "logs apt's plan" logs "^Inst libneeded0"

# The download size as apt-get --print-uris gives it, for ten packages.
for size_case in "0:Installing 10 Debian packages... done" \
  "40000:Installing 10 Debian packages (less than 1 MB)... done" \
  "49999:Installing 10 Debian packages (less than 1 MB)... done" \
  "50000:Installing 10 Debian packages (about 1 MB)... done" \
  "22049999:Installing 10 Debian packages (about 220 MB)... done"; do
  download_size="${size_case%%:*}" run "size-${size_case%%:*}" 0 no "" editor
  check "${size_case%%:*} bytes a package: says ${size_case#*:}" prints_line "${size_case#*:}"
done

run sudo-refuses 1000 refuses "" editor
check "fails" refused
check "installs nothing" no_apt_calls
check "says sudo refused the user, not in the sudo group" \
  says "sudo refused alice, who is not in the sudo group, so nothing was installed"
check "says to join the sudo group" says 'su - -c "adduser alice sudo"'
check "does not say to install sudo" says_not "install -y sudo"
check "offers the install as root" says 'su - -c "apt-get install -y --no-install-recommends g++'

groups="alice sudo" run sudo-group-refused 1000 refuses "" editor
check "fails" refused
check "installs nothing" no_apt_calls
check "shows sudo's own reason" says "3 incorrect password attempts"
check "says sudo refused the user" says "sudo refused alice (a wrong password, or no terminal"
check "says to try again with the user's own password" says "give alice's own password"
check "does not say to install sudo" says_not "install -y sudo"
check "does not say to join the sudo group" says_not "adduser"
check "offers the install as root" says 'su - -c "apt-get install -y --no-install-recommends g++'

apt_fails=update run update-fails 1000 yes "" editor
check "fails" refused
check "says the update failed" prints_line "Updating the list of Debian packages... failed"
check "installs nothing" test -z "$(installs)"
check "shows apt's error" says "E: Could not resolve deb.debian.org"
check "names the log" says "is in $log"
check "the log has apt's error" logs "^E: Could not resolve"

apt_fails=plan run plan-fails 1000 yes "" editor
check "fails" refused
check "says the install failed" prints_line "Installing the missing Debian packages... failed"
check "installs nothing" test -z "$(installs)"
check "shows apt's error" says "E: Unable to locate package g++"
check "names the log" says "is in $log"

apt_fails=install run install-fails 1000 yes "" editor
check "fails" refused
check "says the install failed" prints_line "Installing 10 Debian packages (about 15 MB)... failed"
check "shows apt's error" says "E: Failed to fetch g++_1.0_amd64.deb"
check "names the log" says "is in $log"

run root 0 no "" editor
check "succeeds without sudo" succeeded
check "never calls sudo" no_sudo
check "apt-get is noninteractive" every_apt_call_is_noninteractive
check "says how many packages" prints_line "Installing 10 Debian packages (about 15 MB)... done"

run editor-set 0 no "" editor
for package in g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-wayland \
  libpng-dev libimagequant-dev; do
  check "editor set has $package" installs_pkg "$package"
done
for package in libgtest-dev libgmock-dev libbenchmark-dev pulseaudio desktop-file-utils lintian \
  dpkg-dev xvfb openbox xdotool clang-format; do
  check "editor set lacks $package" installs_not "$package"
done

run test-set 0 no "" tests
for package in qt6-base-dev qt6-svg-dev qt6-wayland libimagequant-dev libgtest-dev \
  libbenchmark-dev pulseaudio pulseaudio-utils desktop-file-utils lintian dpkg-dev file xvfb \
  openbox xdotool clang-format; do
  check "test set has $package" installs_pkg "$package"
done

run some-present 1000 yes "g++ cmake qt6-wayland" editor
check "succeeds" succeeded
check "skips what is present" installs_not "cmake"
check "skips what is present" installs_not "qt6-wayland"
check "installs what is missing" installs_pkg "ninja-build"
check "counts only what it installs" prints_line "Installing 7 Debian packages (about 11 MB)... done"

for set in editor tests; do
  run "all-present-$set" 1000 no all "$set"
  check "succeeds without sudo" succeeded
  check "calls no apt-get" no_calls
  check "says nothing" test ! -s "$bin/stdout"
  check "writes no log" test ! -e "$log"
done

run no-set 0 no "" ""
check "a missing set is refused" refused
check "and installs nothing" no_calls

finish
