#!/bin/sh
# Fails when the archive, linked into one object, names a symbol that neither
# it, nor the linker, nor the compiler's support library defines. The linker
# defines the names given after the support library (the global offset table
# and, per processor, the table of contents or the global pointer); the
# support library (libgcc.a) holds the helpers the compiler calls where the
# processor lacks an instruction, armel's soft-float arithmetic among them.
set -eu
linker=$1 nm=$2 archive=$3 scratch=$4 support=$5
shift 5
"$linker" -r --whole-archive "$archive" -o "$scratch"
undefined=$("$nm" -u "$scratch" | awk '{ print $NF }')
provided=$(for name in "$@"; do echo "$name"; done
  if [ -n "$support" ]; then "$nm" --defined-only "$support" 2>/dev/null | awk 'NF == 3 && $2 ~ /^[A-TV-Z]$/ { print $3 }'; fi)
status=0
for name in $undefined; do
  if echo "$provided" | grep -qxF -- "$name"; then
    echo "defined elsewhere: $name"
  else
    echo "undefined: $name"
    status=1
  fi
done
exit $status
