#!/usr/bin/env bash
# The whole test suite: a plain build, then the same suite under ASan and UBSan, then under
# ThreadSanitizer (the HTTP worker, the asset downloads and the Java callbacks run threads),
# then the fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs="${JOBS:-$(nproc)}"
run_suite() {
  local dir="$1"; shift
  scripts/build.sh "$dir" "$@"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 300
}

echo "== plain build"
run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== UI gallery (pictures under build/release/gallery/)"
build/release/ui_gallery build/release/gallery

echo "== benchmarks, one short pass each so they keep working"
for bench in build/release/bench_*; do
  "$bench" --benchmark_min_time=0.01 > "build/release/$(basename "$bench").txt" 2>&1 ||
    { tail -n 20 "build/release/$(basename "$bench").txt"; echo "$bench failed"; exit 1; }
done

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF

echo "== ThreadSanitizer"
TSAN_OPTIONS=halt_on_error=1 \
  run_suite build/tsan -DCMAKE_BUILD_TYPE=Debug -DGAME_TSAN=ON -DGAME_BENCH=OFF -DGAME_JAVA=OFF

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzers"
  scripts/fuzz.sh
fi
