#!/usr/bin/env bash
# The whole test suite: a plain build, then the same suite under ASan and UBSan, then under
# ThreadSanitizer (the HTTP worker, the asset downloads and the Java callbacks run threads),
# then the fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs="${JOBS:-$(nproc)}"
# each stage's wall time, printed when the next begins and at the end, so a run's log says where the time went
stage_name=""
stage_start=$SECONDS
stage() {
  [ -z "$stage_name" ] || echo "-- $stage_name: $((SECONDS - stage_start)) s"
  stage_name="$1"
  stage_start=$SECONDS
  [ -z "$1" ] || echo "== $1"
}
run_suite() {
  local dir="$1"; shift
  scripts/build.sh "$dir" "$@"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 300
}

stage "plain build"
run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo

stage "UI gallery (pictures under build/release/gallery/)"
build/release/ui_gallery build/release/gallery

stage "benchmarks, one short pass each so they keep working"
for bench in build/release/bench_*; do
  # the benchmarks' programs, not what an earlier run wrote beside them
  [ -x "$bench" ] || continue
  "$bench" --benchmark_min_time=0.01 > "build/release/$(basename "$bench").txt" 2>&1 ||
    { tail -n 20 "build/release/$(basename "$bench").txt"; echo "$bench failed"; exit 1; }
done

stage "AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF

stage "ThreadSanitizer"
TSAN_OPTIONS=halt_on_error=1 \
  run_suite build/tsan -DCMAKE_BUILD_TYPE=Debug -DGAME_TSAN=ON -DGAME_BENCH=OFF -DGAME_JAVA=OFF

if [ -x scripts/fuzz.sh ]; then
  stage "fuzzers"
  scripts/fuzz.sh
fi
stage ""
echo "-- whole run: $SECONDS s"
