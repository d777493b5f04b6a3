#!/bin/sh
# without_tool.sh TOOL COMMAND...: runs COMMAND on a PATH of links to every
# program of this one but TOOL, as on a machine that lacks TOOL. The links
# live in a fresh temporary folder, whose path has no space: a build tool
# found on the PATH is started by its full path, which make cannot quote.
set -eu
tool=$1
shift
links=$(mktemp -d)
IFS=:
for dir in $PATH; do
  for program in "$dir"/*; do
    name=${program##*/}
    if [ "$name" != "$tool" ] && [ -x "$program" ] && [ ! -e "$links/$name" ]; then
      ln -s "$program" "$links/$name"
    fi
  done
done
unset IFS
status=0
PATH=$links "$@" || status=$?
rm -rf "$links"
exit $status
