#!/bin/sh
# Configures the source tree with GoogleTest out of reach: the configure step
# passes, says in one line that the tests are left out and how to get them,
# and registers no test; asked for with -DWRENFOLD_TESTS=ON, the tests make
# the configure step fail, naming GoogleTest. The environment carries the
# build's configuration and flags, as for run.sh.
set -eu
. "$(dirname "$0")/consumer.sh"
source=$1 work=$2 compiler=$3 toolchain=${4:-}
rm -rf "$work"
mkdir -p "$work"
config=${WRENFOLD_CONFIG:-}
set -- -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DWRENFOLD_GTEST_SOURCE="$work/no-googletest" -DWRENFOLD_BENCH=OFF
configure_consumer "$source" "$work/left-out" "$@" >"$work/left-out.log" 2>&1 || {
  cat "$work/left-out.log"
  echo "the configure step failed without GoogleTest"
  exit 1
}
lines=$(grep -c 'GoogleTest not found: the tests are left out; to build them, install libgtest-dev' "$work/left-out.log") || true
listed=$(ctest --test-dir "$work/left-out" -N | grep -c 'Test *#') || true
if [ "$lines" != 1 ] || [ "$listed" != 0 ]; then
  cat "$work/left-out.log"
  echo "without GoogleTest: $lines lines saying so, $listed tests registered (expected 1 and 0)"
  exit 1
fi
if configure_consumer "$source" "$work/asked" "$@" -DWRENFOLD_TESTS=ON >"$work/asked.log" 2>&1 ||
    ! tr -s ' \n' '  ' <"$work/asked.log" | grep -q 'GoogleTest not found, and WRENFOLD_TESTS is ON'; then
  cat "$work/asked.log"
  echo "-DWRENFOLD_TESTS=ON without GoogleTest: the configure step did not fail, naming GoogleTest"
  exit 1
fi
echo "without GoogleTest: the tests are left out, saying so; asked for, the configure step fails"
