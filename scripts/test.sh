#!/bin/sh
# Installs what is missing, checks the format of the sources, builds, runs every test, then runs the
# core tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Every source file in the project's format (.clang-format); an unformatted one is named and fails the run.
find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run -Werror

scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$(nproc)")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPLOTVIK_WERROR=ON -DPLOTVIK_SANITIZE=ON \
    -DPLOTVIK_CORE_ONLY=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure --parallel "$(nproc)")
