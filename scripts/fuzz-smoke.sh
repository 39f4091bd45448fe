#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each briefly from the
# sample game's files: a smoke run that CI can afford, not a fuzzing campaign. Without clang
# it says so and does nothing. FUZZ_SECONDS sets the time per target (default 20), JOBS the
# build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz-smoke: clang++ not found; the fuzz targets are not built"
  exit 0
fi

seconds="${FUZZ_SECONDS:-20}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 4)}"
build=build/fuzz

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DQV_BUILD_FUZZ=ON -DQV_SANITIZE=ON -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF >/dev/null
targets=()
for src in fuzz/*Fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Seeds: files of the kind each target reads.
mkdir -p "$work/seeds/SceneLoaderFuzz" "$work/seeds/ResourceLoaderFuzz" \
         "$work/seeds/SaveTextFuzz" "$work/seeds/NrbfReaderFuzz" "$work/seeds/OptionsRecordFuzz"
cp samples/demo/Scenes/*.json "$work/seeds/SceneLoaderFuzz/"
find samples/demo/Resources -name '*.json' -exec cp {} "$work/seeds/ResourceLoaderFuzz/" \;
printf '7:0]2:0:1:1::3' > "$work/seeds/SaveTextFuzz/record"
printf 'Cellar*COLON*Door:1:0:0:0::1{PARAM_SEP}a*PIPE*b|8:::::' > "$work/seeds/SaveTextFuzz/records"
printf '1,2,3' > "$work/seeds/SaveTextFuzz/vector"
printf 'Binary' > "$work/seeds/NrbfReaderFuzz/text"
mkdir -p "$work/seeds/CharacterTextFuzz"
printf '5:0,0#0.5,1' > "$work/seeds/CharacterTextFuzz/ik"
printf '11110000' > "$work/seeds/CharacterTextFuzz/directions"
mkdir -p "$work/seeds/PathDataFuzz"
printf '1:2.5:0|0.1:-3:4|x:1|NaN:1:2' > "$work/seeds/PathDataFuzz/route"
printf 'BinaryAAEAAAD/////AQAAAAAAAAAMAgAAAA==' > "$work/seeds/OptionsRecordFuzz/text"
# Start lists: the sample's list assets, run as they are and as mutated.
mkdir -p "$work/seeds/StartListFuzz"
cp samples/demo/Resources/ActionLists/*.json "$work/seeds/StartListFuzz/"
# Scene files as the image preloader reads them ahead of a scene change.
mkdir -p "$work/seeds/SceneAssetsFuzz"
cp samples/demo/Scenes/*.json "$work/seeds/SceneAssetsFuzz/"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "${targets[@]}"; do
  mkdir -p "$work/corpus/$target" "$work/seeds/$target"
  echo "fuzz-smoke: $target for ${seconds}s"
  "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 "$work/corpus/$target" "$work/seeds/$target" 2>"$work/$target.log" || {
    tail -n 60 "$work/$target.log"
    echo "fuzz-smoke: $target failed" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units' "$work/$target.log" || true
done
echo "fuzz-smoke: every target ran clean"
