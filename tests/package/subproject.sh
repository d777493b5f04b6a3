#!/bin/sh
# Builds tests/package/subproject, taking the source tree in through
# FetchContent and through add_subdirectory, with GoogleTest and Google
# Benchmark out of reach: the consumer's ctest must list its one test and
# none of ours, and that test must pass. The environment carries the build's
# configuration and flags, as for run.sh.
set -eu
source=$1 project=$2 work=$3 compiler=$4 toolchain=${5:-}
rm -rf "$work"
for via in FetchContent add_subdirectory; do
  build=$work/$via
  cmake -S "$project" -B "$build" -DSTRLIB_SOURCE="$source" -DCMAKE_CXX_COMPILER="$compiler" \
    ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} ${WRENFOLD_CONFIG:+-DCMAKE_BUILD_TYPE="$WRENFOLD_CONFIG"} \
    -DCMAKE_CXX_FLAGS="${WRENFOLD_CXXFLAGS:-}" -DCMAKE_EXE_LINKER_FLAGS="${WRENFOLD_LDFLAGS:-}" \
    "-DVIA_ADD_SUBDIRECTORY=$([ "$via" = add_subdirectory ] && echo ON || echo OFF)" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  cmake --build "$build" -j
  listed=$(ctest --test-dir "$build" -N | grep -c 'Test *#') || true
  if [ "$listed" != 1 ]; then
    ctest --test-dir "$build" -N
    echo "$via: the consumer's ctest lists $listed tests, not its own 1"
    exit 1
  fi
  ctest --test-dir "$build" --output-on-failure
done
