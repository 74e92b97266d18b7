#!/usr/bin/env bash
# Ends the virtual X server under the game, in the main menu of the sample
# data with its music playing, in a number of runs (default 12): every time
# the game must end on its own without a crash. The X library ends a
# program whose display went away with status 1; a crash would end it on a
# signal, or with a sanitizer's report.
# Exits 77 (skipped) when Xvfb or the X tools are missing.
#   tools/sdl_display_loss_test.sh PATH/TO/orveld PATH/TO/orveld-sample-data [RUNS]
set -uo pipefail
game=$1
sample_writer=$2
runs=${3:-12}
source "$(dirname "$0")/xvfb_run_common.sh"

mkdir -p "$work/data"
"$sample_writer" "$work/data" >/dev/null || fail "the sample data could not be written"
# Without the start-up clip the menu and its music come at once.
rm -rf "$work/data/ORVELD/VIDEO"

for run in $(seq "$runs"); do
  start_xvfb 640x480x24
  env ASAN_OPTIONS=detect_leaks=0 ORVELD_DEBUG_LOG=1 ORVELD_WINDOWED=1 SDL_VIDEODRIVER=x11 \
    SDL_AUDIODRIVER=dummy "$game" "$work/data" >"$work/game.out" 2>"$work/game.log" &
  game_pid=$!
  wait_for_log '^orveld: disc music: play ' || fail "run $run: the menu's music did not start"
  wait_for_log '^orveld: present ' || fail "run $run: no frame was presented"
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  # The game ends on its own (within 30 s on a loaded machine).
  for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "run $run: the game went on without its display"
  wait "$game_pid"
  status=$?
  game_pid=""
  [ $status -lt 128 ] || fail "run $run: the game died of signal $((status - 128))"
  ! grep -q 'Sanitizer\|runtime error' "$work/game.log" ||
    fail "run $run: $(grep -m1 'Sanitizer\|runtime error' "$work/game.log")"
done
echo "the display went away under the game in the menu $runs times; it ended without a crash each time"
