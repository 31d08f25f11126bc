#!/usr/bin/env bash
# Fuzzes the readers and writers of the data files with libFuzzer (clang),
# each target for the given number of seconds (default 300), starting from
# the checked-in corpus. A finding is written to build-fuzz/findings/ and
# makes the script fail; once mended, add it to tests/fuzz/corpus/<target>/
# so that every ./check replays it.
#   tools/fuzz.sh [seconds per target]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/tools/setup.sh"
TOLLIVAR_PACKAGES+=(clang libclang-rt-14-dev)
ensure_packages

seconds=${1:-300}
build=$here/build-fuzz
targets=(score_file settings_file save_round_trip)
if [[ ! -f $build/CMakeCache.txt ]]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLLIVAR_LIBFUZZER=ON
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

status=0
for t in "${targets[@]}"; do
  work=$build/corpus/$t
  findings=$build/findings/$t
  mkdir -p "$work" "$findings"
  echo "== $t: ${seconds} s"
  if ! "$build/tests/fuzz_$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$work" "$here/tests/fuzz/corpus/$t"; then
    echo "$t: finding in $findings" >&2
    status=1
  fi
done
exit "$status"
