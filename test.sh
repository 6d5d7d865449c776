#!/usr/bin/env bash
# Sets up whatever is missing, builds everything and runs the tests. It needs no display and no sound device.
# With --all it also checks the format and the layers, runs clang-tidy, and repeats the tests under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

case "$*" in
    "" | --all) ;;
    *) echo "Usage: ./test.sh [--all]" >&2; exit 2 ;;
esac

build_and_test() {
    cmake --build --preset "$1"
    MESA_GLES_VERSION_OVERRIDE=3.0 ctest --preset "$1" --parallel "$(nproc)"
}

tools/setup.sh
build_and_test release
[ "$*" = --all ] || exit 0

echo "Checking the format"
find src tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format-19 --dry-run --Werror
echo "Checking the layers"
tools/check-layers
echo "Running clang-tidy"
tools/tidy

cmake --preset sanitize
build_and_test sanitize
