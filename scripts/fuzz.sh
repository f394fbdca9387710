#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (with ASan and UBSan) and runs each for a bounded
# time on a copy of its seed corpus (fuzz/corpus/<name>; the dispatch fuzzer's comes from the devserver),
# all targets at once.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
dir=build/fuzz
shopt -s nullglob
targets=()
for source in fuzz/*.cpp; do targets+=("fuzz_$(basename "$source" .cpp)"); done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets"; exit 0; }

if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DGAME_FUZZ=ON -DGAME_SANITIZE=ON -DGAME_BENCH=OFF -DGAME_JAVA=OFF
fi
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Side by side: the total stays one target's time whatever their number.
pids=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  mkdir -p "$work/$name"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/$name/"
  # The session's dispatch starts from the game server's golden replies.
  [ "$name" = session_dispatch ] && python3 devserver/seeds.py "$work/$name"
  # The battle scene starts from the sample battle.
  [ "$name" = battle_scene ] && python3 devserver/seeds.py --battle "$work/$name"
  "$dir/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$work/$name" \
    > "$work/$name.log" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  name=${target#fuzz_}
  if wait "${pids[$i]}"; then
    echo "-- $target for ${seconds}s: $(grep -E '^(#[0-9]+ *DONE|Done)' "$work/$name.log" | tail -n 1)"
  else
    tail -n 60 "$work/$name.log"; echo "$target failed"; failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzz targets run: ${#targets[@]}, no crash"
