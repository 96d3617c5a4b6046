#!/usr/bin/env bash
# Builds The Vellumar and starts the editor.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" editor
exec "$root/build/Vellumar/vellumar"
