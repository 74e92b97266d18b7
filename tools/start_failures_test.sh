#!/usr/bin/env bash
# A missing or broken game data directory, and a machine without a display,
# end the start with the game's own message and status 1, never a hang or a
# crash: ./play finds a missing directory or start-up file before it builds
# anything (tools/check-game-data.sh), and the game itself, headless and on
# SDL, says what is wrong.
#   tools/start_failures_test.sh ORVELD_HEADLESS SAMPLE_DATA_WRITER [ORVELD]
set -uo pipefail
headless=$1
sample_writer=$2
game=${3:-}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
check="$source_dir/tools/check-game-data.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
export ASAN_OPTIONS=detect_leaks=0

"$sample_writer" "$work/sample" >/dev/null || { echo "FAILED: the sample data could not be written"; exit 1; }

# A copy of the sample set changed by the command given ($2...), in $work/$1.
variant() {
  local name=$1
  shift
  cp -r "$work/sample" "$work/$name"
  (cd "$work/$name" && "$@")
}
lower_case_names() {
  mv ORVELD/GRAPH.RES ORVELD/graph.res
  mv ORVELD/LIGHTS.RES ORVELD/Lights.Res
  mv ORVELD orveld
  mv SOUNDS.RES sounds.res
  mv OBJECTS.RES objects.res
}
variant lower_case lower_case_names
variant no_sounds rm SOUNDS.RES
variant no_disc_dir rm -r ORVELD
variant no_lights rm ORVELD/LIGHTS.RES
variant no_objects rm OBJECTS.RES
variant graph_cut_short truncate -s 100 ORVELD/GRAPH.RES
mkdir "$work/empty"

# Each case: directory, what the check says ("" = passes), what the game says
# ("" = starts and ends in order).
cases=(
  "sample||"
  "lower_case||"
  "empty|No file SOUNDS.RES|No file SOUNDS.RES"
  "no_sounds|No file SOUNDS.RES|No file SOUNDS.RES"
  "no_disc_dir|No file GRAPH.RES|No file GRAPH.RES"
  "no_lights|No file LIGHTS.RES|No file LIGHTS.RES"
  "no_objects|No file OBJECTS.RES|No file OBJECTS.RES"
  "graph_cut_short||No file GRAPH.RES"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name check_says game_says <<<"$entry"
  dir="$work/$name"

  said=$("$check" "$dir" 2>&1)
  status=$?
  if [ -z "$check_says" ]; then
    [ $status -eq 0 ] || fail "$name: the check refused it: $said"
  else
    [ $status -eq 1 ] || fail "$name: the check ended with status $status"
    [[ "$said" == "$check_says "* ]] || fail "$name: the check said '$said', not '$check_says'"
  fi

  timeout 60 "$headless" "$dir" --ticks 3 >"$work/out" 2>"$work/err"
  status=$?
  if [ -z "$game_says" ]; then
    [ $status -eq 0 ] || fail "$name: the headless game ended with status $status: $(cat "$work/err")"
    [ "$(cat "$work/out")" = $'ended in order after 3 ticks\nexit status 0' ] ||
      fail "$name: the headless game's orderly end printed '$(cat "$work/out")'"
  else
    [ $status -eq 1 ] || fail "$name: the headless game ended with status $status"
    grep -qx "fatal message: $game_says" "$work/err" ||
      fail "$name: the headless game said '$(cat "$work/err")', not '$game_says'"
  fi
done

# ./play stops on a bad directory before it installs, configures or builds:
# every tool it would run next leaves a mark instead.
mkdir "$work/tools_called"
for tool in cmake ninja dpkg-query apt-get sudo; do
  printf '#!/bin/sh\ntouch "%s/%s"\n' "$work/tools_called" "$tool" >"$work/$tool"
  chmod +x "$work/$tool"
done
play_refuses() {
  local expected=$1
  shift
  said=$(PATH="$work:$PATH" "$@" "$source_dir/play" $dir 2>&1)
  status=$?
  [ $status -eq 1 ] || fail "./play $dir ended with status $status"
  [[ "$said" == "play: $expected"* ]] || fail "./play $dir said '$said', not 'play: $expected'"
}
dir="$work/missing" play_refuses "no game data directory" env DISPLAY=:0
dir="$work/no_objects" play_refuses "No file OBJECTS.RES" env DISPLAY=:0
dir="" play_refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
[ -z "$(ls "$work/tools_called")" ] || fail "./play ran $(ls "$work/tools_called") before refusing"

# The game on SDL ends at once without a display, and with a display that
# names no X server it says that this display cannot be opened, and nothing
# of the other drivers SDL might have tried.
if [ -n "$game" ]; then
  for display in "" ":97"; do
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ${display:+DISPLAY=$display} \
           SDL_AUDIODRIVER=dummy timeout 10 "$game" "$work/sample" 2>&1)
    status=$?
    [ $status -eq 1 ] || fail "the game without a display (DISPLAY '$display') ended with status $status"
    case "$display" in
      "") expected="orveld: no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" ;;
      *) expected="orveld: cannot open the display \"$display\" named by DISPLAY" ;;  # then SDL's reason
    esac
    [ "$(wc -l <<<"$said")" = 1 ] && [[ "$said" == "$expected"* ]] ||
      fail "the game without a display (DISPLAY '$display') said '$said'"
  done
fi

[ $failures -eq 0 ] || exit 1
echo "data checks, broken sets and missing displays all end with their message"
