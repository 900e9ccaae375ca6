#!/usr/bin/env bash
# Installs what is missing, builds and runs every test on a virtual display.
#
#   ./test.sh [release|debug|asan|tsan] [CTEST ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=release
if (($# > 0)) && [[ $1 != -* ]]; then
    preset=$1
    shift
fi

# The sanitizers of g++ 12 cannot cope with the wide address randomisation of newer kernels.
fixed_addresses=()
if [[ $preset == ?san ]] && setarch --addr-no-randomize true 2>/dev/null; then
    fixed_addresses=(setarch --addr-no-randomize)
fi

cmake/install-packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
xvfb-run --auto-servernum --server-args="-screen 0 1600x900x24 -noreset" \
    "${fixed_addresses[@]}" ctest --preset "$preset" --parallel "$(nproc)" "$@"
