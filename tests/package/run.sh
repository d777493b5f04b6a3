#!/bin/sh
# Installs the build tree into a fresh prefix, then builds and runs a small
# project that finds the package and links strlib::strlib and strlib::harness.
set -eu
build=$1 consumer=$2 work=$3 compiler=$4
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix"
"$work/prefix/bin/string_pointer_tests" >/dev/null
cmake -S "$consumer" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_CXX_COMPILER="$compiler"
cmake --build "$work/build"
"$work/build/consumer"
