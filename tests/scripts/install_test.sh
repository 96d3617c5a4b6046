#!/usr/bin/env bash
# Installs the built editor into a fresh prefix and checks what a desktop needs of it: the
# program folder with exactly the build's assets, the link in bin, the menu entry, the icon
# in the icon theme's sizes; then starts the installed copy in-process, and builds the
# Debian package and checks that it holds the same tree.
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
  files="$(cd "$build/Vellumar" && find Tiles sounds Flash icons -type f | sort)"
  [ -n "$files" ] && [ "$files" = "$(cd "$app" && find Tiles sounds Flash icons -type f | sort)" ] ||
    return 1
  while IFS= read -r file; do
    cmp -s "$build/Vellumar/$file" "$app/$file" || return 1
  done <<<"$files"
  [ -f "$app/Tiles/Rock.bmp" ] && [ -f "$app/sounds/menu.wav" ] && [ -f "$app/Flash/intro.swf" ] &&
    [ -f "$app/icons/cursor.png" ]
}
check "the program folder holds the build's tile sets, sounds, intro and art" same_assets
check "an empty MyMaps" test -d "$app/MyMaps" -a -z "$(ls -A "$app/MyMaps")"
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

# The Debian package holds the same tree under /usr, and needs Qt's runtime.
if cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
  deb="$(ls "$work"/package/vellumar_*.deb)"
  check "the package is vellumar" test "$(dpkg-deb -f "$deb" Package)" = vellumar
  depends="$(dpkg-deb -f "$deb" Depends)"
  for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
    check "the package depends on $lib" grep -q "$lib" <<<"$depends"
  done
  dpkg-deb -x "$deb" "$work/root"
  check "the package holds what cmake --install does, under /usr" \
    diff <(tree "$prefix") <(tree "$work/root/usr")
else
  cat "$work/cpack.log"
  check "cpack builds the package" false
fi

finish
