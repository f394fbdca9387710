#!/usr/bin/env bash
# fuzz.sh [--minutes N]: builds the fuzz targets with clang's libFuzzer (optimised, with ASan, UBSan
# and leak detection) and runs each on a copy of its corpus (fuzz/corpus/<name>, plus the devserver's
# seeds for the dispatch and battle fuzzers), in batches of at most the core count so that every
# target has a core of its own.
#   CI (default): the stage takes FUZZ_SECONDS (30) in all, shared out among the batches; a target
#     that ran fewer than FUZZ_MIN_INPUTS (1000) inputs is reported.
#   --minutes N: a long local run of N minutes per target, at most FUZZ_BATCH (default the core
#     count) at once, the next starting as soon as one ends; a finding does not end the target's
#     run, it is kept under build/fuzz/findings/<name>/, and what the run found is merged back into
#     fuzz/corpus/<name>, minimised (only inputs that reach something the corpus does not, and no
#     more of them than the target replays in a third of its CI slot, nor than FUZZ_KEEP).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=""
if [ "${1:-}" = --minutes ]; then
  minutes="${2:?--minutes needs a number}"
fi
dir=build/fuzz
findings="$dir/findings"
min_inputs="${FUZZ_MIN_INPUTS:-1000}"
cores=$(nproc)
batch="${FUZZ_BATCH:-$cores}"
shopt -s nullglob
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets"; exit 0; }
# A target's slot in the CI run: its batches share FUZZ_SECONDS.
ci_seconds=$(( ${FUZZ_SECONDS:-30} / ((${#targets[@]} + cores - 1) / cores) ))

# -O1 with debug lines: several times the inputs of an unoptimised build, stacks still readable.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" \
  -DGAME_FUZZ=ON -DGAME_SANITIZE=ON -DGAME_BENCH=OFF -DGAME_JAVA=OFF > /dev/null
cmake --build "$dir" --parallel "${JOBS:-$cores}" --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Allocation stacks of 10 frames, not 30: recording them was a tenth of a window target's time, and a
# finding's input replays with the full stacks.
export ASAN_OPTIONS=detect_leaks=1:malloc_context_size=10 UBSAN_OPTIONS=print_stacktrace=1

# Seeds that are written rather than kept: the game server's golden replies and its sample battles.
write_seeds() {
  case "$1" in
    session_dispatch) python3 devserver/seeds.py "$2" ;;
    battle_scene) python3 devserver/seeds.py --battle "$2" ;;
  esac
}

# fuzz NAME SECONDS LOG [OPTION...]: one libFuzzer run on the working corpus; its status is the fuzzer's.
fuzz() {
  local name="$1" seconds="$2" log="$3"
  shift 3
  mkdir -p "$findings/$name"
  "$dir/fuzz_$name" -max_total_time="$seconds" -detect_leaks=1 -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 \
    "$@" -artifact_prefix="$findings/$name/" "$work/$name" >> "$log" 2>&1
}

# CI: one run; a finding fails the stage. Without the rare-feature weighting: counting every feature of
# every input for it was 15 to 40 % of a window target's slot, more than it steers in a thousand
# inputs; the long run keeps it.
run_ci() {
  fuzz "$1" "$2" "$work/$1.log" -entropic=0
}

# Long run: restarted after each finding until the time is spent, then merged into the kept corpus.
run_long() {
  local name="$1" end=$(($(date +%s) + $2)) left
  while left=$((end - $(date +%s))); [ "$left" -gt 0 ]; do
    fuzz "$name" "$left" "$work/$name.log" || echo "finding" >> "$work/$name.log"
  done
  mkdir -p "$work/$name.kept" "fuzz/corpus/$name"
  write_seeds "$name" "$work/$name.kept"
  cp -r "fuzz/corpus/$name/." "$work/$name.kept/"
  ls "$work/$name.kept" | sort > "$work/$name.before"
  "$dir/fuzz_$name" -merge=1 -detect_leaks=0 -rss_limit_mb=2048 -timeout=30 "$work/$name.kept" "$work/$name" \
    >> "$work/$name.merge.log" 2>&1
  # Kept: at most what the target replays in a third of its CI slot (and FUZZ_KEEP, 250), the
  # smallest first, so that its CI run still spends most of the slot on new inputs.
  local keep=$(( $(inputs "$name") * ci_seconds / (3 * ($2 > 0 ? $2 : 1)) ))
  keep=$(( keep < ${FUZZ_KEEP:-250} ? keep : ${FUZZ_KEEP:-250} ))
  comm -13 "$work/$name.before" <(ls "$work/$name.kept" | sort) |
    while read -r file; do echo "$(stat -c %s "$work/$name.kept/$file") $file"; done |
    sort -n | awk -v keep="$keep" 'NR <= keep { print $2 }' |
    while read -r file; do cp "$work/$name.kept/$file" "fuzz/corpus/$name/"; echo "$file"; done > "$work/$name.added"
}

# inputs NAME: the inputs the target ran, summed over restarts.
inputs() {
  awk '/^stat::number_of_executed_units/ { n += $NF } END { print n + 0 }' "$work/$1.log"
}

# The target's line: inputs run (summed over restarts), coverage, features and corpus at the end.
report() {
  local log="$work/$1.log" inputs reach line
  inputs=$(inputs "$1")
  # the last status line: a run that ended on a finding prints no DONE
  reach=$(grep -E '^#[0-9]+\s.*cov: ' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' || true)
  line="-- fuzz_$1: $inputs inputs in $2 s, ${reach:-no coverage line}"
  if [ -n "$minutes" ]; then
    line+=", findings $(grep -c '^finding$' "$log" || true), corpus +$(wc -l < "$work/$1.added")"
  fi
  [ "$inputs" -ge "$min_inputs" ] || { line+=" (below $min_inputs inputs)"; slow+=("$1"); }
  echo "$line"
}

# prepare NAME: the working corpus, from the kept one and the written seeds.
prepare() {
  mkdir -p "$work/$1"
  [ -d "fuzz/corpus/$1" ] && cp -r "fuzz/corpus/$1/." "$work/$1/"
  write_seeds "$1" "$work/$1"
}

failed=()
slow=()
if [ -n "$minutes" ]; then
  seconds=$((minutes * 60))
  # A pool: the next target starts as soon as one ends, so that no slot idles for a batch.
  for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$batch" ]; do wait -n || true; done
    prepare "$name"
    run_long "$name" "$seconds" &
  done
  wait
  for name in "${targets[@]}"; do report "$name" "$seconds"; done
else
  batch=$(( batch < cores ? batch : cores ))
  batches=$(( (${#targets[@]} + batch - 1) / batch ))
  # Batches of even size, so that the last one is not a lone straggler.
  batch=$(( (${#targets[@]} + batches - 1) / batches ))
  seconds=$(( ${FUZZ_SECONDS:-30} / batches ))
  for ((first = 0; first < ${#targets[@]}; first += batch)); do
    names=("${targets[@]:first:batch}")
    pids=()
    for name in "${names[@]}"; do
      prepare "$name"
      run_ci "$name" "$seconds" &
      pids+=("$!")
    done
    for i in "${!names[@]}"; do
      name=${names[$i]}
      if wait "${pids[$i]}"; then
        report "$name" "$seconds"
      else
        tail -n 60 "$work/$name.log"; echo "fuzz_$name failed (input under $findings/$name/)"; failed+=("$name")
      fi
    done
  done
fi
[ ${#slow[@]} -eq 0 ] || echo "below $min_inputs inputs: ${slow[*]}"
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets failed: ${failed[*]}"; exit 1; }
echo "fuzz targets run: ${#targets[@]}, no finding"
