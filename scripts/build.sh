#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/Vellumar):
#   build.sh editor   the editor alone, needing only the editor's packages
#   build.sh tests    the editor, the tests and the benchmarks
# Both share build/; each run states the options, so a test run after an editor-only build
# turns the tests back on.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
case "${1:-}" in
  editor) with_tests=OFF ;;
  tests) with_tests=ON ;;
  *)
    echo "usage: build.sh editor|tests" >&2
    exit 2
    ;;
esac
bash "$root/scripts/setup-debian.sh" "$1"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELLUMAR_TESTS="$with_tests" -DVELLUMAR_BENCH="$with_tests" >/dev/null
cmake --build "$root/build" --parallel
