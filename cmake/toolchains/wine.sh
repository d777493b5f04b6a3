#!/bin/sh
# Runs a Windows program under wine: the Windows toolchain files' emulator.
# Quiet (no debug channels, no offer to install Mono or Gecko), in the
# user's prefix or WINEPREFIX's. A fresh prefix is made once, by the first
# of the programs that ctest starts side by side; the others wait for it.
set -eu
: "${WINEDEBUG:=-all}"
: "${WINEDLLOVERRIDES:=mscoree,mshtml=}"
export WINEDEBUG WINEDLLOVERRIDES
prefix=${WINEPREFIX:-$HOME/.wine}
if [ ! -e "$prefix/system.reg" ]; then
  mkdir -p "$(dirname "$prefix")"
  flock "$prefix.lock" sh -c '[ -e "$0/system.reg" ] || wineboot -i >/dev/null 2>&1' "$prefix"
fi
# A program named without its .exe, as the build's scripts name programs
# on every target, is found by its full name.
program=$1
shift
[ -e "$program" ] || [ ! -e "$program.exe" ] || program=$program.exe
exec wine "$program" "$@"
