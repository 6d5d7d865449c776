#!/usr/bin/env bash
# Runs the long forms of the soak tests, one seed a process, and prints what they got through.
#
#   tools/soak.sh [NAME...]    NAME is Monkey, Kill, Damage, SceneChange, Replay, Arena, Road or City; the default is all
#
# PRESET is the build to use (sanitize, or release, which is several times as fast). JOBS limits the processes.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${PRESET:-sanitize}
build=build$([ "$preset" = release ] || echo "/$preset")
tests=$build/bin/tulvarin-tests
logs=$build/soak

tools/setup.sh
[ -f "$build/build.ninja" ] || cmake --preset "$preset"
cmake --build --preset "$preset" --target tulvarin-tests

list_tests() {
    "$tests" --gtest_list_tests --gtest_filter="DISABLED_Long/$1Soak.*" | awk '/^DISABLED/ { suite = $1 } /^ / { print suite $1 }'
}

# Leaves a log, whose name ends in .failed if the test did not pass.
run_test() {
    local log=$logs/$1/${2##*/}
    "$tests" --gtest_also_run_disabled_tests --gtest_filter="$2" >"$log.log" 2>&1 || mv "$log.log" "$log.failed"
}
export -f run_test
export tests logs

[ $# -gt 0 ] || set -- Monkey Kill Damage SceneChange Replay Arena Road City
status=0
for name; do
    seeds=$(list_tests "$name")
    [ -n "$seeds" ] || { echo "There is no soak test named $name." >&2; exit 2; }
    rm -rf "${logs:?}/$name"
    mkdir -p "$logs/$name"

    SECONDS=0
    xargs -P "${JOBS:-$(nproc)}" -n 1 bash -c 'run_test "$0" "$1"' "$name" <<<"$seeds"
    echo "$name ($preset): $(find "$logs/$name" -name '*.log' | wc -l) of $(wc -l <<<"$seeds") passed in $SECONDS s"
    awk -F '\t' '$1 == "tally" { if (!($2 in sum)) order[n++] = $2; sum[$2] += $3 }
                 END { for (i = 0; i < n; ++i) printf "%10.0f  %s\n", sum[order[i]], order[i] }' "$logs/$name"/*
    if find "$logs/$name" -name '*.failed' -printf 'Failed: %p\n' | grep .; then status=1; fi
done
exit $status
