#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers on) and runs
# each for a bounded time: fuzz/run.sh [seconds per target, default 20]. Any crash, sanitizer
# report or leak makes it fail. The targets: the design-table reader, the host bridge's messages,
# the cross-promotion list and picture readers, and the readers of the three JSON files (the
# save file, the build's settings and the remote settings).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
jobs=$(nproc 2>/dev/null || echo 4)
# Every fuzz/NAME_fuzz.cpp is a target, with its seeds in fuzz/corpus/NAME.
targets=()
for src in fuzz/*_fuzz.cpp; do
  name=${src#fuzz/}
  targets+=("${name%_fuzz.cpp}")
done
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFISH_FUZZ=ON \
  -DFISH_SANITIZE=ON -DFISH_WITH_SDL=OFF -DFISH_WITH_BENCH=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${targets[@]}"; do
  echo "== fuzzing $t for ${seconds}s"
  # New inputs go to a scratch corpus in the build folder; the checked-in seeds stay as they are.
  mkdir -p "build-fuzz/corpus/$t"
  "./build-fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    "build-fuzz/corpus/$t" "fuzz/corpus/$t"
done
