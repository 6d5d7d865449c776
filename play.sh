#!/usr/bin/env bash
# Sets up whatever is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
cmake --build --preset release --target tulvarin
exec build/bin/tulvarin "$@"
