#!/usr/bin/env bash
# Set-up, the build of what the host runs (the host, the entry points, the bases and every module
# library; no test, no benchmark), and the host on the bundled default scenario (or the one given).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
source scripts/ccache-env.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target qel_modules
exec build/default/bin/qelhost --modules build/default/lib "${1:-modules/situation_log/scenario.json}"
