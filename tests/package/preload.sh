#!/bin/sh
# Runs programs of the system with and without libstrlib_preload.so in
# LD_PRELOAD: the output must be the same, and the dynamic linker must bind
# the program's own calls of the plain names to the shared object.
set -eu
. "$(dirname "$0")/consumer.sh"
preload=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
seq 30000 -1 1 >"$work/numbers"
# shellcheck disable=SC2016
sh_script='for w in alpha beta gamma; do printf "%s:%s\n" "$w" "${#w}"; done'

# Each case: a name, then the command that reads $work/numbers or not.
run_case() {
  name=$1
  shift
  "$@" >"$work/$name.plain"
  preloaded "$preload" "$@" >"$work/$name.preloaded"
  if ! cmp -s "$work/$name.plain" "$work/$name.preloaded"; then
    echo "$name: the output differs under LD_PRELOAD"
    diff "$work/$name.plain" "$work/$name.preloaded" | head -20
    exit 1
  fi
  [ -s "$work/$name.plain" ] || { echo "$name: no output"; exit 1; }
  echo "$name: same output"
}

# Each binding case: a program and the plain names it must reach in the
# shared object.
expect_bound() {
  program=$1
  shift
  preloaded "$preload" env LD_DEBUG=bindings LD_DEBUG_OUTPUT="$work/$program.bindings" "$@" >/dev/null
  for name in memcpy strlen; do
    if ! cat "$work/$program.bindings".* | grep -q "binding file [^ ]*$program \[0\] to $preload \[0\]: normal symbol \`$name'"; then
      echo "$program: its $name is not bound to $preload"
      grep "symbol \`$name'" "$work/$program.bindings".* | head -5
      exit 1
    fi
  done
  echo "$program: memcpy and strlen bound to the preloaded object"
}

run_case sort sort -n "$work/numbers"
run_case gzip sh -c 'gzip -c "$0" | gzip -dc' "$work/numbers"
run_case sh sh -c "$sh_script"
expect_bound sort sort -n "$work/numbers"
expect_bound gzip gzip -c "$work/numbers"
expect_bound sh sh -c "$sh_script"
if command -v python3 >/dev/null; then
  run_case python3 python3 -c 'import sys, zlib; data = open(sys.argv[1], "rb").read(); print(len(data), zlib.crc32(data), sorted(data.split())[:3])' "$work/numbers"
else
  echo "python3 not installed: not run"
fi
