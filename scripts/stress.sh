#!/usr/bin/env bash
# stress.sh [ROUNDS]: the built suites (build/release, then build/tsan) pinned to two cores with
# eight tests at once, three rounds by default, as on a shared machine under load: a test that
# waits on elapsed time instead of its condition fails here. Build both folders first (test.sh
# or build.sh); STRESS_CORES picks other cores, STRESS_DIRS other folders.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-3}"
cores="${STRESS_CORES:-0,1}"
dirs="${STRESS_DIRS:-build/release build/tsan}"
for dir in $dirs; do
  [ -f "$dir/CTestTestfile.cmake" ] || { echo "stress: $dir is not built"; exit 1; }
done
for round in $(seq 1 "$rounds"); do
  for dir in $dirs; do
    echo "== round $round of $rounds: $dir on cores $cores"
    TSAN_OPTIONS=halt_on_error=1 taskset -c "$cores" \
      ctest --test-dir "$dir" --output-on-failure --parallel 8 --timeout 1200
  done
done
echo "stress: every round passed"
