#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as its .clang-format says, naming
# each such file.
#   check_format.sh <project folder> <folder>...
set -uo pipefail
root="${1%/}"
shift
format="$(command -v clang-format-14 || command -v clang-format)" || {
  echo "neither clang-format-14 nor clang-format is installed" >&2
  exit 2
}
cd "$root" || exit 2
mapfile -t files < <(find "$@" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
# One run over every file; each place it would change is a line "<file>:<line>:<col>: error".
said="$("$format" --style=file --dry-run --Werror "${files[@]}" 2>&1)"
status=$?
mapfile -t unformatted < <(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$said" | sort -u)
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
  echo "$format failed:"
  echo "$said"
  exit 1
fi
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "not formatted as .clang-format says (run $format -i on them):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "${#files[@]} files formatted"
