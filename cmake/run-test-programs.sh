#!/usr/bin/env bash
# Runs every test program of a build once, whole and in a shuffled order, each as one process from its own folder,
# on a virtual display: a case that leans on what an earlier case left behind fails here, though CTest, which starts
# every case afresh, passes it.
#
#   cmake/run-test-programs.sh [BUILD FOLDER] [GTEST ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=build
if (($# > 0)) && [[ $1 != -* ]]; then
    build=$1
    shift
fi

programs=()
for program in "$build"/bin/*Tests "$build"/Tests/*/*Tests; do
    if [[ -x $program ]]; then
        programs+=("$program")
    fi
done
failed=()
for program in "${programs[@]}"; do
    echo "== $program"
    if ! (cd "$(dirname "$program")" &&
        xvfb-run --auto-servernum --server-args="-screen 0 1600x900x24 -noreset" \
            "./$(basename "$program")" --gtest_shuffle --gtest_brief=1 "$@"); then
        failed+=("$program")
    fi
done

# Counts programs, not test cases, and says so, so that nobody reads it as a count of cases.
if ((${#failed[@]} > 0)); then
    echo "${#failed[@]} of ${#programs[@]} test programs failed as one process:"
    printf '  %s\n' "${failed[@]}"
    exit 1
fi
echo "all ${#programs[@]} test programs passed as one process"
