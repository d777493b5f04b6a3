#!/bin/sh
# Builds the source tree again, libraries and program, in Debug when the build
# under test is optimised or in Release when it is Debug, and installs both
# into one prefix. tests/package/components built in Debug must link the
# Debug files (named with the d postfix), built in Release and in
# RelWithDebInfo (which the prefix lacks) the optimised build's; each program
# runs. The .pc files name the libraries of the build installed last. A cross
# build passes its toolchain file and its emulator (words joined by |); the
# environment is that of run.sh.
set -eu
. "$(dirname "$0")/consumer.sh"
source=$1 build=$2 consumer=$3 work=$4 compiler=$5 toolchain=${6:-} emulator=$(printf '%s' "${7:-}" | tr '|' ' ')
rm -rf "$work"
tested=${WRENFOLD_CONFIG:-Release}
other=Debug optimised_config=$tested
[ "$tested" != Debug ] || other=Release optimised_config=Release
config=$other
configure_consumer "$source" "$work/$other" -DWRENFOLD_TESTS=OFF -DWRENFOLD_BENCH=OFF \
  -DBUILD_SHARED_LIBS="${WRENFOLD_SHARED_LIBS:-OFF}" >/dev/null
cmake --build "$work/$other" -j >/dev/null

install_both() {
  for installed in "$@"; do
    if [ "$installed" = "$tested" ]; then from=$build; else from=$work/$other; fi
    cmake --install "$from" --prefix "$work/prefix" --config "$installed" >/dev/null
    installed_dlls "$work/prefix"
  done
}
install_both "$other" "$tested"
package=$(dirname "$(find "$work/prefix" -name strlibConfig.cmake)")

# The file names of linked.txt, as a consumer built in $1 links them.
linked() {
  config=$1
  configure_consumer "$consumer" "$work/consumer-$1" -Dstrlib_DIR="$package" >/dev/null
  cmake --build "$work/consumer-$1" >/dev/null
  for program in "$work/consumer-$1"/uses_*; do
    $emulator "$program" >/dev/null || { echo "$1: $(basename "$program") failed" >&2; exit 1; }
  done
  while read -r file; do
    [ -e "$file" ] || { echo "$1: the consumer links $file, which does not exist" >&2; exit 1; }
    basename "$file"
  done <"$work/consumer-$1/linked.txt"
}
optimised=$(linked Release)
debug=$(linked Debug)
unlisted=$(linked RelWithDebInfo)
postfixed=$(echo "$optimised" | sed 's/^\([^.]*\)\./\1d./')
if [ "$debug" != "$postfixed" ] || [ "$unlisted" != "$optimised" ]; then
  printf 'Release links:\n%s\nDebug links:\n%s\nRelWithDebInfo links:\n%s\n' "$optimised" "$debug" "$unlisted"
  echo "a consumer does not link the files of its own configuration"
  exit 1
fi
echo "Debug and Release in one prefix: each consumer links its own configuration's files"

command -v pkg-config >/dev/null || { echo "pkg-config not installed: the .pc files are not checked"; exit 0; }
PKG_CONFIG_LIBDIR=$(dirname "$(find "$work/prefix" -name strlib.pc)")
export PKG_CONFIG_LIBDIR
# The library files the .pc files name, which must exist, after installing
# $1 then $2.
named() {
  install_both "$1" "$2"
  for flag in $(pkg-config --libs-only-l strlib strlib_routines wrenfold_harness); do
    case $flag in
      -l:*) file=${flag#-l:} ;;
      # A shared libstrlib_routines with BUILD_SHARED_LIBS (on Windows, the
      # DLL's import library).
      *) file=lib${flag#-l}.a
        [ -e "$PKG_CONFIG_LIBDIR/../$file" ] || file=lib${flag#-l}.dll.a
        [ -e "$PKG_CONFIG_LIBDIR/../$file" ] || file=lib${flag#-l}.so ;;
    esac
    [ -e "$PKG_CONFIG_LIBDIR/../$file" ] || { echo "$2 installed last: the .pc files name $file, which is not installed" >&2; exit 1; }
    echo "$file"
  done
}
optimised=$(named Debug "$optimised_config")
debug=$(named "$optimised_config" Debug)
if [ "$debug" != "$(echo "$optimised" | sed 's/^\([^.]*\)\./\1d./')" ]; then
  printf 'Release installed last:\n%s\nDebug installed last:\n%s\n' "$optimised" "$debug"
  echo "the .pc files do not name the libraries of the configuration installed last"
  exit 1
fi
echo "the .pc files name the libraries of the configuration installed last"
