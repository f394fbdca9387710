#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (once) and builds one build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "$@"
fi
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}"
