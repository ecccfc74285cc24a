#!/usr/bin/env bash
# Fuzzes one target (or each in turn) for a while: scripts/fuzz.sh [target] [seconds per target].
# Targets: scenario splash registry download install qeldata (see fuzz/). Builds the fuzz preset
# (clang, libFuzzer, ASan+UBSan) first. The stored corpus fuzz/corpus/<target> seeds a working
# corpus in build/fuzz/corpus/<target>, which keeps what the run finds; inputs that crash land in
# build/fuzz/crashes/<target>/. A crash does not end the run: every one found is kept.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(scenario splash registry download install qeldata)
if [[ $# -ge 1 && -n "$1" ]]; then
  [[ " ${targets[*]} " == *" $1 "* ]] || { echo "unknown target '$1': one of ${targets[*]}" >&2; exit 2; }
  targets=("$1")
fi
seconds=${2:-600}
./scripts/setup.sh .ci/packages.txt .ci/fuzz-packages.txt
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${QEL_FUZZ_JOBS:-4}" --target fuzz_targets
status=0
for t in "${targets[@]}"; do
  work=build/fuzz/corpus/$t crashes=build/fuzz/crashes/$t
  # The targets' files go to memory where it can: the registry syncs every write to disk.
  scratch=$(mktemp -d "$( [[ -d /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/qel-fuzz-$t-XXXXXX")
  mkdir -p "$work" "$crashes"
  echo "== $t: ${seconds}s"
  started=$(date +%s)
  # New finds go to the working corpus; the stored one only seeds it.
  TMPDIR=$scratch build/fuzz/bin/fuzz_"$t" "$work" fuzz/corpus/"$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=8192 -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -artifact_prefix="$crashes/" -print_final_stats=1 2>&1 | tee build/fuzz/"$t".log |
    grep -E "^#|crash|==ERROR|broken" || true
  rm -rf "$scratch"
  found=$(find "$crashes" -type f -newermt "@$started" | wc -l)
  if ((found)); then
    echo "$t: $found new input(s) that crash in $crashes/; replay one with build/fuzz/bin/fuzz_$t <file>"
    status=1
  else
    echo "$t: no crash"
  fi
done
exit $status
