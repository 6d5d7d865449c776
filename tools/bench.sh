#!/usr/bin/env bash
# Measures speed and memory, and prints one table. Run it on an otherwise idle machine; it takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

{ tools/setup.sh && cmake --build --preset release --target tulvarin-drive tulvarin-physics-bench; } >&2
python3 tools/bench.py build/bin/tulvarin-drive
echo
exec build/bin/tulvarin-physics-bench
