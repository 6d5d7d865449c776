#!/usr/bin/env bash
# Measures speed and memory, and prints its tables. Run it on an otherwise idle machine; it takes about an hour.
# With --peers it also installs two of Debian's games, measures them beside the game in windows of a display of its
# own, and prints the game's figures as ratios to theirs; --rounds N sets how often each is measured (3).
set -euo pipefail
cd "$(dirname "$0")/.."

{ tools/setup.sh && cmake --build --preset release --target tulvarin-drive tulvarin-physics-bench; } >&2
python3 tools/bench/main.py build/bin/tulvarin-drive "$@"
echo
exec build/bin/tulvarin-physics-bench
