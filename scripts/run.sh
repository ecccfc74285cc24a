#!/usr/bin/env bash
# Set-up, build, and the host on the bundled default scenario (or the scenario given).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
exec build/default/bin/qelhost --modules build/default/lib "${1:-modules/situation_log/scenario.json}"
