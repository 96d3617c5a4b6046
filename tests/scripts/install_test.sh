#!/usr/bin/env bash
# Installs the built editor into a fresh prefix and checks what a desktop needs of it: the
# program folder with exactly the build's assets, the link in bin, the menu entry, the icon
# in the icon theme's sizes, the manual page and the copyright; then starts the installed
# copy in-process. Builds the Debian package twice, with dpkg-shlibdeps and as on a fresh
# machine without it, and checks that each depends on every library the program loads,
# that it holds the same tree, and that lintian finds nothing wrong with it.
#   install_test.sh <build folder> <installed_copy_tests binary>
set -uo pipefail
build="$1"
check_binary="$2"
# shellcheck source=tests/scripts/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# The files of a folder, one relative path a line, links shown with their target.
tree() { (cd "$1" && find . \( -type f -o -type l -o -type d \) -printf '%y %p %l\n' | sort); }
# Width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

prefix="$work/prefix"
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  check "cmake --install installs the editor" false
  finish
  exit 1
fi
app="$prefix/lib/vellumar"

check "the program is installed" test -x "$app/vellumar"
check "bin/vellumar is a relative link to it" \
  test "$(readlink "$prefix/bin/vellumar")" = "../lib/vellumar/vellumar"
check "bin/vellumar runs the program" test -x "$prefix/bin/vellumar"
same_assets() {
  local files
  files="$(cd "$build/Vellumar" && find Tiles sounds Flash icons MyMaps -type f | sort)"
  [ -n "$files" ] && [ "$files" = "$(cd "$app" && find Tiles sounds Flash icons MyMaps -type f | sort)" ] ||
    return 1
  while IFS= read -r file; do
    cmp -s "$build/Vellumar/$file" "$app/$file" || return 1
  done <<<"$files"
  [ -f "$app/Tiles/Rock.bmp" ] && [ -f "$app/sounds/menu.wav" ] && [ -f "$app/Flash/intro.swf" ] &&
    [ -f "$app/icons/cursor.png" ] && [ -f "$app/MyMaps/Example Island.bmp" ]
}
check "the program folder holds the build's tile sets, sounds, intro, art and example maps" same_assets
only_examples() { [ -z "$(find "$app/MyMaps" -mindepth 1 ! -name 'Example *.bmp')" ]; }
check "MyMaps holds only the example maps" only_examples
check "no path.txt: each user has their own" test ! -e "$app/path.txt"
check "nothing else in the program folder" \
  test "$(cd "$app" && ls -A | sort | tr '\n' ' ')" = "Flash MyMaps Tiles icons sounds vellumar "

entry="$prefix/share/applications/vellumar.desktop"
check "the menu entry is installed" test -f "$entry"
if command -v desktop-file-validate >/dev/null; then
  check "desktop-file-validate accepts it" desktop-file-validate "$entry"
else
  check "desktop-file-validate is there (desktop-file-utils)" false
fi
check "it starts bin/vellumar" grep -qx 'Exec=vellumar' "$entry"
check "it names the icon" grep -qx 'Icon=vellumar' "$entry"
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vellumar.png"
  check "the ${size}x${size} icon is $size pixels square" test "$(png_size "$icon" 2>/dev/null)" = "${size}x${size}"
done
check "the scalable icon" test -s "$prefix/share/icons/hicolor/scalable/apps/vellumar.svg"

check "the installed copy starts with its assets" \
  env VELLUMAR_INSTALLED_APP_DIR="$app" QT_QPA_PLATFORM=offscreen "$check_binary" --gtest_brief=1

# The installed program itself, started by a user who cannot write in its folder (as root,
# nobody; otherwise the folder is made read-only for the while), on a user data folder of
# the test's; it is stopped once `ready` succeeds or the seconds have passed.
#   start_installed <data folder> <seconds> <ready...>; sets started=1 when it was running.
start_installed() {
  local data="$1" seconds="$2" as=() pid
  shift 2
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    chown -R 65534:65534 "$data"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  else
    chmod -R a-w "$app"
  fi
  env HOME="$data" XDG_DATA_HOME="$data" QT_QPA_PLATFORM=offscreen \
    "${as[@]}" "$prefix/bin/vellumar" >>"$work/first-start.log" 2>&1 &
  pid=$!
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null && ! "$@" || break
    sleep 0.1
  done
  started=0
  if kill "$pid" 2>/dev/null; then started=1; fi
  wait "$pid" 2>/dev/null
  [ "$(id -u)" -eq 0 ] || chmod -R u+w "$app"
}
examples_copied() {
  local file
  [ -d "$1/vellumar/Tiles" ] || return 1
  for file in "$app"/MyMaps/*; do cmp -s "$file" "$1/vellumar/MyMaps/${file##*/}" || return 1; done
}
# The first start copies every example map into the user's MyMaps and makes the user's Tiles.
first_start_copies_the_examples() {
  local data="$work/first-start"
  mkdir -p "$data"
  start_installed "$data" 10 examples_copied "$data"
  [ "$started" = 1 ] && examples_copied "$data"
}
check "the installed program's first start copies the example maps into the user's MyMaps" \
  first_start_copies_the_examples
# A user data folder that cannot be made (a file stands in its place) leaves the program
# starting all the same.
starts_without_a_user_folder() {
  local data="$work/no-user-folder"
  mkdir -p "$data"
  echo "not a folder" >"$data/vellumar"
  start_installed "$data" 3 false
  [ "$started" = 1 ] && [ "$(cat "$data/vellumar")" = "not a folder" ]
}
check "the installed program starts when the user folder cannot be made" \
  starts_without_a_user_folder
[ "$started" = 1 ] || cat "$work/first-start.log"

check "the manual page is in section 6" test -s "$prefix/share/man/man6/vellumar.6.gz"
check "the copyright" grep -q '^License: GPL-3+$' "$prefix/share/doc/vellumar/copyright"
# gzip -n: no file name and a zero time in the header, so a rebuild gives the same bytes.
gzip_is_reproducible() { [ "$(od -An -tx1 -j3 -N5 "$1" | tr -d ' ')" = 0000000000 ]; }
for doc in share/man/man6/vellumar.6.gz share/doc/vellumar/changelog.Debian.gz; do
  check "$doc is compressed reproducibly" gzip_is_reproducible "$prefix/$doc"
done

# The package that owns each file given, one "file package" a line. dpkg may know a library
# by /lib where the loader names it by /usr/lib (merged /usr), so both forms are asked.
owners() {
  local file forms=()
  for file in "$@"; do forms+=("$file" "${file#/usr}"); done
  dpkg-query -S "${forms[@]}" 2>/dev/null | grep -v '^diversion by' |
    sed -n 's|^\([^:,]*\)[^/]*\(/.*\)$|\2 \1|p' | while read -r path package; do
      [ "${path#/usr}" = "$path" ] && path="/usr$path"
      echo "$path $package"
    done | sort -u
}
# The real file of each library the loader gives a program (ldd's list), or of those named.
loaded_libraries() {  # <ldd output> [soname...]
  local listing="$1"
  shift
  awk -v names="$*" 'BEGIN { n = split(names, list, " "); for (i = 1; i <= n; i++) wanted[list[i]] = 1 }
    n == 0 || $1 in wanted { if ($2 == "=>" && $3 ~ /^\//) print $3; else if ($1 ~ /^\//) print $1 }' \
    <<<"$listing" | xargs -r readlink -f | sed 's|^/lib|/usr/lib|' | sort -u
}
# The packages named in a Depends field, without versions or architectures.
named_packages() { tr ',|' '\n' <<<"$1" | sed 's/(.*)//; s/:.*//; s/ //g' | grep . | sort -u; }
# Those packages and all they depend on in turn, among the installed packages, a virtual
# package standing for those that provide it.
depends_closure() {
  local -A depends_of providers_of seen
  local package provided dependencies queue more
  while IFS=';' read -r package provided dependencies; do
    depends_of[$package]="${depends_of[$package]-}, $dependencies"
    [ -n "$provided" ] || continue
    for provided in $(named_packages "$provided"); do
      providers_of[$provided]="${providers_of[$provided]-}, $package"
    done
  done < <(dpkg-query -W -f='${Package};${Provides};${Depends}, ${Pre-Depends}\n')
  mapfile -t queue < <(named_packages "$1")
  while [ ${#queue[@]} -gt 0 ]; do
    package="${queue[0]}"
    queue=("${queue[@]:1}")
    [ -n "${seen[$package]-}" ] && continue
    seen[$package]=1
    echo "$package"
    mapfile -t more < <(named_packages "${providers_of[$package]-}, ${depends_of[$package]-}")
    queue+=("${more[@]}")
  done | sort -u
}
# Every library the program links (NEEDED) comes from a package the Depends field names;
# every library loaded with them, from one of those packages or what they depend on. A
# library that no package holds, or that the loader cannot find, fails.
links_only_what_it_depends_on() {  # <program> <Depends> <NEEDED|all>
  local listing known library package unmet=0 needed=() libraries
  listing="$(ldd "$1")" || return 1
  if grep 'not found' <<<"$listing"; then return 1; fi
  if [ "$3" = NEEDED ]; then
    known="$(named_packages "$2")"
    mapfile -t needed < <(readelf -d --wide "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
    [ ${#needed[@]} -gt 0 ] || return 1
  else
    known="$(depends_closure "$2")"
  fi
  mapfile -t libraries < <(loaded_libraries "$listing" "${needed[@]}")
  [ ${#libraries[@]} -ge ${#needed[@]} ] || return 1
  local -A owner
  while read -r library package; do owner[$library]="$package"; done < <(owners "${libraries[@]}")
  for library in "${libraries[@]}"; do
    package="${owner[$library]-}"
    if [ -z "$package" ] || ! grep -qx -- "$package" <<<"$known"; then
      echo "  $library comes from ${package:-no package}, which the package does not bring"
      unmet=1
    fi
  done
  return "$unmet"
}

# A PATH on which the tools named are missing, as on a fresh machine: links to everything
# else on the PATH, the first of each name winning as it does there.
path_without() {
  local folder="$work/path-without-$*" dir tool hidden
  mkdir -p "$folder"
  IFS=: read -ra dirs <<<"$PATH"
  for dir in "${dirs[@]}"; do
    for tool in "$dir"/*; do
      [ -x "$tool" ] && [ ! -d "$tool" ] || continue
      [ -e "$folder/${tool##*/}" ] && continue
      for hidden in "$@"; do [ "${tool##*/}" = "$hidden" ] && continue 2; done
      ln -s "$tool" "$folder/${tool##*/}"
    done
  done
  echo "$folder"
}

# The Debian package: built with dpkg-shlibdeps (dpkg-dev and file, in the test packages);
# with dpkg-dev but without file, which dpkg-shlibdeps needs; and as on a fresh machine,
# without either. Without them the dependencies come from what the program links.
check "dpkg-shlibdeps and file are there (dpkg-dev, file)" \
  command -v dpkg-shlibdeps file >/dev/null
for route in shlibdeps no-file fresh; do
  package="$work/package-$route"
  case "$route" in
    shlibdeps) build_path="$PATH" ;;
    no-file) build_path="$(path_without file)" ;;
    fresh) build_path="$(path_without dpkg-shlibdeps file)" ;;
  esac
  if ! PATH="$build_path" cpack --config "$build/CPackConfig.cmake" -B "$package" \
    >"$package.log" 2>&1; then
    cat "$package.log"
    check "cpack builds the package ($route)" false
    continue
  fi
  deb="$(ls "$package"/vellumar_*.deb)"
  depends="$(dpkg-deb -f "$deb" Depends)"
  echo "Depends ($route): $depends"
  if [ "$route" != shlibdeps ]; then
    check "the dependencies come from the linked libraries ($route)" \
      grep -q "Dependencies from the linked libraries" "$package.log"
  fi
  for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libimagequant0 \
    libpng16-16 libgomp1 libstdc++6 libc6; do
    check "the package depends on $lib ($route)" grep -qw -- "$lib" <<<"$(named_packages "$depends")"
  done
  dpkg-deb -x "$deb" "$package/root"
  program="$package/root/usr/lib/vellumar/vellumar"
  check "every library the program links comes from a package it depends on ($route)" \
    links_only_what_it_depends_on "$program" "$depends" NEEDED
  check "every library the program loads comes with those packages ($route)" \
    links_only_what_it_depends_on "$program" "$depends" all
done

deb="$(ls "$work"/package-shlibdeps/vellumar_*.deb 2>/dev/null)"
if [ -n "$deb" ]; then
  root="$work/package-shlibdeps/root"
  check "the package is vellumar" test "$(dpkg-deb -f "$deb" Package)" = vellumar
  check "the package holds what cmake --install does, under /usr" \
    diff <(tree "$prefix") <(tree "$root/usr")
  version="$(dpkg-deb -f "$deb" Version)"
  check "the changelog's latest entry is the package's version ($version)" \
    grep -q "^vellumar ($version) " <(zcat "$root/usr/share/doc/vellumar/changelog.Debian.gz")
  program="$root/usr/lib/vellumar/vellumar"
  check "the program is linked with -z relro" grep -q GNU_RELRO <(readelf -lW "$program")
  check "the program is linked with -z now" grep -q BIND_NOW <(readelf -dW "$program")
  check "the program has the stack protector" grep -q __stack_chk_fail <(readelf -sW --dyn-syms "$program")
  check "the program has fortified functions" grep -q '_chk@' <(readelf -sW --dyn-syms "$program")
  if command -v lintian >/dev/null; then
    no_lintian_errors_or_warnings() {
      local found
      found="$(lintian "$deb" 2>&1 | grep -E '^[EW]: ')"
      [ -z "$found" ] || { echo "$found"; return 1; }
    }
    check "lintian finds no errors and no warnings" no_lintian_errors_or_warnings
  else
    check "lintian is there (lintian)" false
  fi
fi

finish
