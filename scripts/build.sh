#!/bin/sh
# Configures and builds into build/ (Release, warnings as errors).
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPLOTVIK_WERROR=ON >/dev/null
cmake --build build --parallel "$(nproc)"
