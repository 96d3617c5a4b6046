#!/usr/bin/env bash
# Builds The Vellumar and runs the benchmarks; x_memcpy columns are ratios to a plain copy
# of the same bytes measured in the same run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" tests
exec "$root/build/bench/vellumar_bench" "$@"
