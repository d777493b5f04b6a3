#!/bin/sh
# without_tool.sh TOOL WORK COMMAND...: runs COMMAND on a PATH of links to
# every program of this one but TOOL, as on a machine that lacks TOOL.
set -eu
tool=$1 work=$2
shift 2
rm -rf "$work"
mkdir -p "$work"
IFS=:
for dir in $PATH; do
  for program in "$dir"/*; do
    name=${program##*/}
    if [ "$name" != "$tool" ] && [ -x "$program" ] && [ ! -e "$work/$name" ]; then
      ln -s "$program" "$work/$name"
    fi
  done
done
unset IFS
PATH=$work exec "$@"
