#!/usr/bin/env bash
# Runs every test program of a build once, whole and in a shuffled order, each as one process from its own folder,
# on a virtual display: a case that leans on what an earlier case left behind fails here, though CTest, which starts
# every case afresh, passes it. The order's seed is printed, so that a failing order can be run again with
# --gtest_random_seed=N; a program that runs past its time is shown with what each of its processes waits in, and fails.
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
# Far longer than the slowest program needs; only a program that hangs reaches it.
time_limit=1200

# What every process of the machine waits in, and the stacks of the test program's threads.
show_hang() {
    local name=$1
    echo "-- processes, and what each waits in"
    ps -eo pid,ppid,stat,etimes,rss,wchan:24,args --forest | cut -c1-240
    for id in $(pgrep -f -- "^\./$name --gtest_shuffle --gtest_random_seed=$seed" || true); do
        if command -v gdb >/dev/null; then
            echo "-- threads of process $id"
            timeout 60 gdb -p "$id" -batch -ex "thread apply all bt 30" 2>/dev/null | grep -E '^(Thread|#)' || true
        fi
    done
}

failed=()
for program in "${programs[@]}"; do
    seed=$((RANDOM % 99999 + 1))
    echo "== $program (--gtest_random_seed=$seed)"
    (cd "$(dirname "$program")" &&
        exec xvfb-run --auto-servernum --server-args="-screen 0 1600x900x24 -noreset" \
            "./$(basename "$program")" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 "$@") &
    runner=$!
    waited=0
    while kill -0 "$runner" 2>/dev/null && ((waited < time_limit)); do
        sleep 1
        waited=$((waited + 1))
    done
    if kill -0 "$runner" 2>/dev/null; then
        echo "$program ran for more than $time_limit s"
        show_hang "$(basename "$program")"
        pkill -KILL -f -- "--gtest_random_seed=$seed" || true
        wait "$runner" || true
        failed+=("$program")
    elif ! wait "$runner"; then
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
