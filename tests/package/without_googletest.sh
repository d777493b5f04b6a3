#!/bin/sh
# Configures the source tree with GoogleTest out of reach: the configure step
# passes and says in one line that the tests that need GoogleTest are left
# out and how to get them; the tests that need none are registered, and one
# more that fails, saying what to install, so that ctest cannot pass. Asked
# for with -DWRENFOLD_TESTS=ON, the tests make the configure step fail,
# naming GoogleTest. The environment carries the build's configuration and
# flags, as for run.sh.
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
lines=$(grep -c 'GoogleTest not found: the tests that need it are left out.*install libgtest-dev' "$work/left-out.log") || true
listed=$(ctest --test-dir "$work/left-out" -N) || true
if [ "$lines" != 1 ] || ! echo "$listed" | grep -q ' project[.]googletest_is_installed$' ||
    ! echo "$listed" | grep -q ' project[.]readme_and_changelog_name_the_version$' ||
    echo "$listed" | grep -q 'whole_binary$'; then
  cat "$work/left-out.log"
  echo "$listed"
  echo "without GoogleTest: $lines lines saying so (expected 1); expected the tests without GoogleTest and the failing one, none of GoogleTest's"
  exit 1
fi
# The failing test is the one that names what to install.
if ctest --test-dir "$work/left-out" -R '^project[.]googletest_is_installed$' --output-on-failure >"$work/ctest.log" 2>&1 ||
    ! grep -q 'install libgtest-dev' "$work/ctest.log"; then
  cat "$work/ctest.log"
  echo "without GoogleTest: ctest did not fail naming GoogleTest's package"
  exit 1
fi
if configure_consumer "$source" "$work/asked" "$@" -DWRENFOLD_TESTS=ON >"$work/asked.log" 2>&1 ||
    ! tr -s ' \n' '  ' <"$work/asked.log" | grep -q 'GoogleTest not found, and WRENFOLD_TESTS is ON'; then
  cat "$work/asked.log"
  echo "-DWRENFOLD_TESTS=ON without GoogleTest: the configure step did not fail, naming GoogleTest"
  exit 1
fi
echo "without GoogleTest: the tests that need it are left out, saying so, and ctest fails naming it; asked for, the configure step fails"
