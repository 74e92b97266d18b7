#!/usr/bin/env bash
# Checks that DIR holds the files the game's start-up load opens, their names
# matched without regard to case as the game matches them: SOUNDS.RES and
# OBJECTS.RES in DIR, GRAPH.RES and LIGHTS.RES in its disc directory ORVELD/.
# Prints the game's own message for the first missing file and exits 1.
#   tools/check-game-data.sh DIR
set -uo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 DIR" >&2
  exit 2
fi
dir=$1
if [ ! -d "$dir" ]; then
  echo "no game data directory $dir" >&2
  exit 1
fi

# The entry of $1 named $2 without regard to case (an exact match first), or nothing.
find_entry() {
  if [ -e "$1/$2" ]; then
    echo "$1/$2"
  else
    find "$1" -mindepth 1 -maxdepth 1 -iname "$2" -print -quit 2>/dev/null
  fi
}

# A file the start-up opens: in $1, named $2.
need_file() {
  local found
  found=$(find_entry "$1" "$2")
  if [ -z "$found" ] || [ ! -f "$found" ]; then
    echo "No file $2 (looked for in $1)" >&2
    exit 1
  fi
}

need_file "$dir" SOUNDS.RES
disc=$(find_entry "$dir" ORVELD)
[ -n "$disc" ] && [ -d "$disc" ] || disc="$dir/ORVELD"
need_file "$disc" GRAPH.RES
need_file "$disc" LIGHTS.RES
need_file "$dir" OBJECTS.RES
exit 0
