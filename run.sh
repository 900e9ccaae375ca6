#!/usr/bin/env bash
# Installs what is missing, builds what has changed and starts the editor. Try ./run.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

# The build talks on standard error, and the working directory stays the caller's: both belong to quarn.
{
    "$root/cmake/install-packages.sh"
    [[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset release
    cmake --build "$root/build" --target quarn
} >&2
exec "$root/build/bin/quarn" "$@"
