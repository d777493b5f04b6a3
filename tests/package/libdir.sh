#!/bin/sh
# The library directory follows GNUInstallDirs: configured for /usr on a
# Debian machine (not in a cross build), the multiarch directory; for any
# other prefix, lib, so that PREFIX/lib/pkgconfig finds the .pc files; and
# CMAKE_INSTALL_LIBDIR given chooses.
set -eu
. "$(dirname "$0")/consumer.sh"
source=$1 work=$2 compiler=$3 toolchain=${4:-}
rm -rf "$work"
mkdir -p "$work"
config=${WRENFOLD_CONFIG:-}
libdir_of() {
  configure_consumer "$source" "$work/$1" -DWRENFOLD_TESTS=OFF -DWRENFOLD_BENCH=OFF "$@" >"$work/$1.log" 2>&1 || {
    cat "$work/$1.log"
    exit 1
  }
  sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$work/$1/CMakeCache.txt"
}
usr=lib
if [ -z "$toolchain" ] && [ -f /etc/debian_version ] && multiarch=$("$compiler" -print-multiarch 2>/dev/null) &&
    [ -n "$multiarch" ]; then
  usr=lib/$multiarch
fi
check() {
  [ "$2" = "$3" ] || { echo "$1: the libraries go to $2, not $3"; exit 1; }
  echo "$1: $2"
}
check "prefix /opt/wrenfold" "$(libdir_of opt -DCMAKE_INSTALL_PREFIX=/opt/wrenfold)" lib
check "prefix /usr" "$(libdir_of usr -DCMAKE_INSTALL_PREFIX=/usr)" "$usr"
check "CMAKE_INSTALL_LIBDIR=lib64" "$(libdir_of given -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib64)" lib64
