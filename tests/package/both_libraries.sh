#!/bin/sh
# The programs of consumer/both_libraries.cmake, built in the project's own
# tree: each runs, holds one copy of each routine and defines memcpy itself.
# A cross build passes its emulator (words joined by |).
set -eu
. "$(dirname "$0")/consumer.sh"
emulator=$(printf '%s' "$1" | tr '|' ' ')
shift
expect_one_strlib "$@"
