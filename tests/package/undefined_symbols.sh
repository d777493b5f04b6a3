#!/bin/sh
# Fails when the archive, linked into one object with the helpers it takes
# from the compiler's support library (libgcc.a: the operations a processor
# lacks, such as armel's soft-float arithmetic), still names a symbol that the
# linker does not define itself. The names after the support library are the
# linker's own (the global offset table and, per processor, the table of
# contents or the global pointer).
set -eu
linker=$1 nm=$2 archive=$3 scratch=$4 support=$5
shift 5
if [ -n "$support" ]; then
  "$linker" -r -o "$scratch" --whole-archive "$archive" --no-whole-archive "$support"
else
  "$linker" -r -o "$scratch" --whole-archive "$archive"
fi
# A weak reference (the unit choice's of getauxval) needs no definition.
for name in $("$nm" -u "$scratch" | awk '$1 != "w" { print $NF }'); do
  case " $* " in
    *" $name "*) echo "defined by the linker: $name" ;;
    *) echo "undefined: $name"; status=1 ;;
  esac
done
"$linker" -r -o "$scratch.alone" --whole-archive "$archive"
for name in $("$nm" -u "$scratch.alone" | awk '{ print $NF }'); do
  "$nm" -u "$scratch" | grep -q " $name\$" || echo "from the support library: $name"
done
exit ${status:-0}
