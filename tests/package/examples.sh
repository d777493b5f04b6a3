#!/bin/sh
# Builds examples/ against an install of the build tree and against the
# source tree as a subproject, runs each program (under the emulator in a
# cross build) and compares what it prints. split_words must define none of
# the plain names, plain_names and freestanding all of them. A relative
# STRLIB_SOURCE is taken from where cmake runs. The arguments
# and the environment are those of run.sh, with the source tree first.
set -eu
. "$(dirname "$0")/consumer.sh"
source=$1 build=$2 work=$3 compiler=$4 toolchain=${5:-} emulator=$(printf '%s' "${6:-}" | tr '|' ' ')
rm -rf "$work"
config=${WRENFOLD_CONFIG:-}
cmake --install "$build" --prefix "$work/prefix" ${config:+--config "$config"} >/dev/null
installed_dlls "$work/prefix"

expect() {
  program=$1
  shift
  printf '%s\n' "$@" >"$work/expected"
  # The examples' standard output is in text mode, which on Windows
  # (WRENFOLD_CRLF=1) ends each line in CR LF.
  if [ -n "${WRENFOLD_CRLF:-}" ]; then
    $emulator "$examples/$program$exe" | tr -d '\r' >"$work/printed"
  else
    $emulator "$examples/$program$exe" >"$work/printed"
  fi
  if ! cmp -s "$work/expected" "$work/printed"; then
    echo "$examples/$program printed:"
    cat "$work/printed"
    echo "instead of:"
    cat "$work/expected"
    exit 1
  fi
}

# Whether the program defines each plain name: "yes" or "no" for all.
defines_plain_names() {
  if [ "$exe" = .wasm ]; then
    # A module holds one definition of each name: strlib's, or the C library's.
    [ "$2" = yes ] && wasm_plain_names_are_strlibs "$examples/$1$exe"
    return 0
  fi
  for name in strlen memset memcpy; do
    if defines_itself "$examples/$1" "$name" TW; then has=yes; else has=no; fi
    if [ "$has" != "$2" ]; then
      echo "$1: defines $name: $has, expected $2"
      exit 1
    fi
  done
}

for how in install subproject; do
  examples=$work/$how
  # strlib_DIR, not CMAKE_PREFIX_PATH, which a cross toolchain's find root would move.
  if [ "$how" = install ]; then
    from=-Dstrlib_DIR="$(dirname "$(find "$work/prefix" -name strlibConfig.cmake)")"
  else
    from=-DSTRLIB_SOURCE="$source"
  fi
  configure_consumer "$source/examples" "$examples" "$from" >/dev/null
  cmake --build "$examples" -j >/dev/null
  expect split_words 'field 0: "3.5" (3 bytes)' 'field 1: "12" (2 bytes)' 'field 2: "0.25" (4 bytes)' \
    'field 3: "4e1" (3 bytes)' '4 fields, total 55.75'
  expect plain_names 'hello from strlib (17 bytes)'
  defines_plain_names plain_names yes
  # A static program (a firmware too) holds the C library's own definitions.
  case " ${WRENFOLD_LDFLAGS:-} ${WRENFOLD_FIRMWARE:+-static} " in
    *" -static "*) ;;
    *) defines_plain_names split_words no ;;
  esac
  if [ -n "${WRENFOLD_FIRMWARE:-}" ]; then
    expect firmware 'sensor-7: 115200 baud, 3 retries'
    defines_plain_names firmware yes
  elif [ -e "$examples/freestanding$exe" ]; then
    expect freestanding 'freestanding: the numbers add up to 272'
    defines_plain_names freestanding yes
  else
    echo "$how: no freestanding example for this processor"
  fi
  echo "$how: the examples print what they should"
done

# -DSTRLIB_SOURCE=. names the folder cmake runs in, the checkout; run in
# examples/ itself, it names a folder that is not one, and the configure step
# says so at once rather than taking examples/ in again and again (CMake
# breaks the message's lines where the path makes them long).
(cd "$source" && configure_consumer examples "$work/relative" -DSTRLIB_SOURCE=. >"$work/relative.log" 2>&1) || {
  cat "$work/relative.log"
  echo "examples/ with -DSTRLIB_SOURCE=. from the checkout does not configure"
  exit 1
}
if (cd "$source/examples" && configure_consumer . "$work/in-examples" -DSTRLIB_SOURCE=. >"$work/in-examples.log" 2>&1) ||
    ! tr -s ' \n' '  ' <"$work/in-examples.log" | grep -q 'is not a wrenfold checkout'; then
  tail -20 "$work/in-examples.log"
  echo "examples/ with -DSTRLIB_SOURCE=. from examples/ is not refused by name"
  exit 1
fi
echo "-DSTRLIB_SOURCE=.: the checkout from the checkout, refused from examples/"
