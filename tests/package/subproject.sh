#!/bin/sh
# Builds tests/package/subproject, taking the source tree in through
# FetchContent and through add_subdirectory, with GoogleTest and Google
# Benchmark out of reach, in the build's configuration, in none and in Debug.
# The consumer's ctest must list its one test and none of ours, and that
# test must pass; the consumer's all must not build our program; its install
# must install its own program alone; strlib's sources must be compiled
# optimised whatever the build type; its programs that link strlib::strlib
# and strlib::routines together must hold one copy of each routine. Asked with WRENFOLD_INSTALL, the install
# holds ours too, our documents under our own name. The environment carries
# the build's configuration and flags, as for run.sh.
set -eu
. "$(dirname "$0")/consumer.sh"
source=$1 project=$2 work=$3 compiler=$4 toolchain=${5:-} emulator=$(printf '%s' "${6:-}" | tr '|' ' ')
rm -rf "$work"
for run in "FetchContent:${WRENFOLD_CONFIG:-}" add_subdirectory: add_subdirectory:Debug; do
  via=${run%%:*} config=${run#*:}
  build=$work/$via-${config:-none}
  configure_consumer "$project" "$build" -DSTRLIB_SOURCE="$source" \
    "-DVIA_ADD_SUBDIRECTORY=$([ "$via" = add_subdirectory ] && echo ON || echo OFF)" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  cmake --build "$build" -j
  listed=$(ctest --test-dir "$build" -N | grep -c 'Test *#') || true
  if [ "$listed" != 1 ]; then
    ctest --test-dir "$build" -N
    echo "$via ($config): the consumer's ctest lists $listed tests, not its own 1"
    exit 1
  fi
  ctest --test-dir "$build" --output-on-failure
  if [ -n "$(find "$build" -name "string_pointer_tests$exe")" ]; then
    echo "$via ($config): the consumer's all built string_pointer_tests"
    exit 1
  fi
  expect_one_strlib "$build/routines_then_strlib" "$build/strlib_then_routines" "$build/words_then_strlib" \
    "$build/strlib_then_words"
  cmake --install "$build" --prefix "$build/prefix" >/dev/null
  installed=$(cd "$build/prefix" && find . ! -type d)
  if [ "$installed" != "./bin/consumer$exe" ]; then
    echo "$via ($config): the consumer's install put down more than its program:"
    echo "$installed"
    exit 1
  fi
  # Each strlib source's compile command, one per line.
  commands=$(grep '"command"' "$build/compile_commands.json" | grep '/strlib/[a-z_0-9]*\.cpp')
  if [ -z "$commands" ] || echo "$commands" | grep -v -e ' -O[123s] ' -e ' -O[123s]"' | grep .; then
    echo "$via ($config): a strlib source above is compiled without optimisation"
    exit 1
  fi
  echo "$via ($config): builds, tests and installs only the consumer's; strlib optimised"
done
build=$work/asked-to-install
config=${WRENFOLD_CONFIG:-}
configure_consumer "$project" "$build" -DSTRLIB_SOURCE="$source" -DVIA_ADD_SUBDIRECTORY=ON -DWRENFOLD_INSTALL=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build "$build" -j >/dev/null
cmake --install "$build" --prefix "$build/prefix" >/dev/null
for file in "bin/consumer$exe" "bin/string_pointer_tests$exe" include/strlib/strlib.h share/doc/wrenfold/LICENSE; do
  [ -e "$build/prefix/$file" ] || { echo "WRENFOLD_INSTALL=ON: the install has no $file"; exit 1; }
done
# A Debug build's archive is libstrlibd.a.
[ -n "$(find "$build/prefix" -name libstrlib.a -o -name libstrlibd.a)" ] || {
  echo "WRENFOLD_INSTALL=ON: the install has no libstrlib.a"
  exit 1
}
echo "asked to install: the install holds strlib's files too"
