#!/bin/sh
# A user's install, then cpack and an install of the package tests' kind
# (WRENFOLD_STAGING_INSTALL set) from the same build tree, then uninstall:
# exactly the user's files go, with the directories the install made, and
# what the prefix held before stays. A second install into a prefix that
# does not exist yet leaves nothing behind. The build tree is one of its
# own: the record of the tree under test belongs to its user. A cross build
# passes its toolchain file.
set -eu
source=$1 work=$2 compiler=$3 toolchain=${4:-}
config=${WRENFOLD_CONFIG:-Release}
rm -rf "$work"
mkdir -p "$work"
build=$work/build
unset WRENFOLD_STAGING_INSTALL
cmake -S "$source" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} \
  -DCMAKE_BUILD_TYPE="$config" -DCMAKE_CXX_FLAGS="${WRENFOLD_CXXFLAGS:-}" -DCMAKE_EXE_LINKER_FLAGS="${WRENFOLD_LDFLAGS:-}" \
  -DWRENFOLD_TESTS=OFF -DWRENFOLD_BENCH=OFF >"$work/configure.log" ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$build" --config "$config" >"$work/build.log" || { cat "$work/build.log"; exit 1; }

# The user's prefix already holds an empty directory the install writes into
# and another project's file beside the install's directories.
user=$work/user
mkdir -p "$user/bin" "$user/share/doc/other"
echo other >"$user/share/doc/other/README"
before=$(cd "$user" && find . | LC_ALL=C sort)

cmake --install "$build" --prefix "$user" --config "$config" >/dev/null
installed=$(cd "$user" && find . ! -type d | wc -l)
[ "$installed" -gt 10 ] || { echo "the install put down $installed files"; exit 1; }
cpack --config "$build/CPackConfig.cmake" -B "$work/packages" -C "$config" >/dev/null
WRENFOLD_STAGING_INSTALL=1 cmake --install "$build" --prefix "$work/tests" --config "$config" >/dev/null
others=$( (cd "$work/tests" && find . ! -type d; cd "$work/packages" && find . ! -type d) | wc -l)

cmake --build "$build" --target uninstall --config "$config" >/dev/null
after=$(cd "$user" && find . | LC_ALL=C sort)
if [ "$after" != "$before" ]; then
  echo "uninstall left or removed (< before, > after):"
  printf '%s\n' "$before" >"$work/before"
  printf '%s\n' "$after" >"$work/after"
  diff "$work/before" "$work/after" || true
  exit 1
fi
left=$( (cd "$work/tests" && find . ! -type d; cd "$work/packages" && find . ! -type d) | wc -l)
[ "$left" = "$others" ] || { echo "uninstall removed $((others - left)) files of cpack's and the tests' installs"; exit 1; }

cmake --install "$build" --prefix "$work/new/prefix" --config "$config" >/dev/null
cmake --build "$build" --target uninstall --config "$config" >/dev/null
[ ! -e "$work/new" ] || { echo "uninstall left in a new prefix:"; find "$work/new"; exit 1; }
echo "uninstall removed the $installed files of the user's install and its directories, and nothing else"
