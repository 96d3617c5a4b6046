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
