#!/usr/bin/env bash
# Set-up, build and every test: the optimised build, then ASan+UBSan with leak detection.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
source scripts/ccache-env.sh
jobs=$(nproc)
for preset in default sanitize; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
