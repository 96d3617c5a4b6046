#!/usr/bin/env bash
# Prints the Debian dependencies of an ELF file, one "package (>= version)" per library it
# links, comma-separated, as dpkg-shlibdeps would: each library's owner comes from dpkg's
# database and its minimum version from the owner's shlibs file. cpack uses it when
# dpkg-shlibdeps (dpkg-dev) or file is missing, which is the case on a fresh machine.
# Needs only readelf (binutils, which the compiler brings), ldd and dpkg.
#   debian-depends.sh <ELF file>
set -euo pipefail
elf="$1"
export LC_ALL=C

fail() {
  echo "debian-depends.sh: $*" >&2
  exit 1
}

needed="$(readelf -d --wide "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')" ||
  fail "readelf cannot read $elf"
[ -n "$needed" ] || fail "$elf links no shared library"
# Where the loader finds each library, as the program will.
resolved="$(ldd "$elf")" || fail "ldd cannot resolve the libraries of $elf"

# The package that owns a file. ldd may name a library by /lib where dpkg knows it by
# /usr/lib or the other way round (merged /usr), or by a link to the real file.
owner_of() {
  local path="$1" real form owners
  real="$(readlink -f "$path")"
  for form in "$path" "${path#/usr}" "/usr$path" "$real" "${real#/usr}" "/usr$real"; do
    # "libc6:amd64: /lib/x86_64-linux-gnu/libc.so.6"; diversions are reported otherwise.
    owners="$(dpkg-query -S "$form" 2>/dev/null | grep -v '^diversion by' | head -n 1)" ||
      continue
    owners="${owners%%: /*}"
    owners="${owners%%,*}"
    echo "${owners%%:*}"
    return 0
  done
  return 1
}

# The dependency that a package's shlibs file declares for a soname, or the package alone.
dependency_for() {
  local soname="$1" package="$2" library version shlibs line
  if [[ "$soname" =~ ^(.*)\.so\.(.*)$ ]]; then
    library="${BASH_REMATCH[1]}" version="${BASH_REMATCH[2]}"
  elif [[ "$soname" =~ ^(.*)-([0-9.]+)\.so$ ]]; then
    library="${BASH_REMATCH[1]}" version="${BASH_REMATCH[2]}"
  else
    library="${soname%.so}" version=""
  fi
  shlibs="$(dpkg-query --control-path "$package" shlibs 2>/dev/null || true)"
  if [ -n "$shlibs" ] && [ -r "$shlibs" ]; then
    line="$(awk -v lib="$library" -v ver="$version" \
      '$1 == lib && $2 == ver { $1 = ""; $2 = ""; sub(/^ +/, ""); print; exit }' "$shlibs")"
    if [ -n "$line" ]; then
      echo "$line"
      return
    fi
  fi
  echo "$package"
}

depends=()
while IFS= read -r soname; do
  path="$(awk -v name="$soname" '$1 == name && $2 == "=>" { print $3; exit }' <<<"$resolved")"
  [ -n "$path" ] && [ "$path" != "not" ] || fail "$soname, which $elf links, is not installed"
  package="$(owner_of "$path")" || fail "no Debian package holds $path ($soname)"
  depends+=("$(dependency_for "$soname" "$package")")
done <<<"$needed"

# One entry per package, in name order, as dpkg-shlibdeps gives them.
printf '%s\n' "${depends[@]}" | sort -u | paste -sd, - | sed 's/,/, /g'
