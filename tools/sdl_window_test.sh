#!/usr/bin/env bash
# Runs the game on the SDL back-end under a virtual X server. In a window:
# the window appears at the game's size, a key and a mouse click reach the
# key ring and the button bits (seen in the debug log), the window's
# picture can be grabbed, and the window hidden and shown again shows it
# again. Full screen: the window covers the screen, the picture is scaled
# crisply by a whole multiple with black borders, and a click arrives in
# game pixels; without a sound device the game says so once. A broken data
# set ends the game with its message and status 1.
# Exits 77 (skipped) when Xvfb or the X tools are missing.
#   tools/sdl_window_test.sh PATH/TO/orveld [PATH/TO/orveld-sample-data]
set -uo pipefail
game=$1
sample_writer=${2:-}
source "$(dirname "$0")/xvfb_run_common.sh"

# The game's data: the sample set when its writer is built, else the two
# files the start-up keeps open.
mkdir -p "$work/data"
if [ -n "$sample_writer" ] && [ -x "$sample_writer" ]; then
  "$sample_writer" "$work/data" >/dev/null || fail "the sample data could not be written"
  # The start-up clip would cover the screen this run looks at (the clip's
  # own run is tools/sdl_clip_test.sh): without it the menu comes at once.
  rm -rf "$work/data/ORVELD/VIDEO"
else
  printf '\0' >"$work/data/SOUNDS.RES"
  printf '\0' >"$work/data/OBJECTS.RES"
fi

start_xvfb 1400x1000x24

# Starts the game (extra environment settings as arguments), waits for its
# window of the expected size and for the main loop to present frames, so
# that input is sent only once the game reads it; sets game_pid and window.
start_game() {
  local expected=$1
  shift
  env ASAN_OPTIONS=detect_leaks=0 ORVELD_DEBUG_LOG=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@" \
    "$game" "$work/data" >"$work/game.out" 2>"$work/game.log" &
  game_pid=$!
  find_game_window || fail "no window appeared"
  local geometry
  geometry=$(xdotool getwindowgeometry "$window" | grep Geometry | awk '{print $2}')
  [ "$geometry" = "$expected" ] || fail "the window is $geometry, not $expected"
  wait_for_log '^orveld: present ' || fail "no frame was presented"
}

start_game 640x480 ORVELD_WINDOWED=1

xdotool windowfocus --sync "$window"
xdotool key --delay 100 a
xdotool mousemove --window "$window" 100 120
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1

wait_for_log '^orveld: key ring: code 65 down 1$' || fail "the key A did not reach the key ring"
wait_for_log '^orveld: mouse buttons: clicks 1 held 1$' ||
  fail "the left button did not reach the button bits"
grep -q '^orveld: present ' "$work/game.log" || fail "no frame was presented"

# The grabbed picture: an X window dump whose header holds its size.
xwd -id "$window" -silent >"$work/frame.xwd" || fail "the window could not be grabbed"
header_u32() { od -An -tu1 -j "$1" -N4 "$work/frame.xwd" | awk '{print $1*16777216+$2*65536+$3*256+$4}'; }
width=$(header_u32 16)
height=$(header_u32 20)
size=$(stat -c %s "$work/frame.xwd")
[ "$width" = 640 ] && [ "$height" = 480 ] || fail "the grabbed frame is ${width}x${height}"
[ "$size" -ge $((640 * 480 * 3)) ] || fail "the grabbed frame holds only $size bytes"

# An idle game presents nothing, so a window hidden and shown again must get
# its whole picture back from the window's exposure. Hidden, the window has
# lost the focus, and the game draws nothing more: the picture taken once it
# held still is what the window must show again.
for _ in $(seq 10); do
  xwd -id "$window" -silent >"$work/still.xwd"
  sleep 0.3
  xwd -id "$window" -silent >"$work/before.xwd"
  cmp -s "$work/still.xwd" "$work/before.xwd" && break
done
cmp -s "$work/still.xwd" "$work/before.xwd" || fail "the window's picture never held still"
xdotool windowunmap --sync "$window" && xdotool windowmap --sync "$window" ||
  fail "the window could not be hidden and shown again"
exposed=no
for _ in $(seq 20); do
  sleep 0.2
  xwd -id "$window" -silent >"$work/after.xwd" && cmp -s "$work/before.xwd" "$work/after.xwd" &&
    exposed=yes && break
done
[ $exposed = yes ] || fail "the window hidden and shown again did not get its picture back"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended on its own"
kill "$game_pid"
wait "$game_pid" 2>/dev/null

# Full screen: 640 x 480 doubled to 1280 x 960, with borders of 60 pixels
# left and right and 20 above and below; the screen's (260, 220) is the
# game's (100, 100). This run has no sound device: SDL's ALSA driver with an
# empty ALSA configuration, which knows no output on any machine.
: >"$work/no-sound-card.conf"
start_game 1400x1000 SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$work/no-sound-card.conf"
xdotool mousemove 260 220
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
wait_for_log '^orveld: button 1 down at 100,100$' ||
  fail "the click did not arrive at the game's (100, 100)"

# Every game pixel is a 2 x 2 square of one colour (no blending between
# neighbours), the borders are black, and the picture is not one colour.
# A grab taken while a frame was being copied may mix two frames: a failed
# look is taken again, a few times.
look_at_full_screen() {
  xwd -id "$window" -silent >"$work/frame.xwd" || fail "the full screen could not be grabbed"
  [ "$(header_u32 16)" = 1400 ] && [ "$(header_u32 20)" = 1000 ] && [ "$(header_u32 44)" = 32 ] ||
    fail "the full-screen grab is not 1400x1000 at 32 bits"
  local pixels_at=$(( $(header_u32 0) + $(header_u32 76) * 12 ))
  tail -c +$((pixels_at + 1)) "$work/frame.xwd" | od -An -v -tx4 -w5600 | awk '
  function black(v) { return v ~ /^(00|ff)?000000$/ }
  function refuse(why) { print why; failed = 1; exit }
  { row = NR - 1
    for (c = 1; c <= 1400; c++) {
      inside = row >= 20 && row < 980 && c > 60 && c <= 1340
      if (!inside) { if (!black($c)) refuse("border pixel " c - 1 "," row " is " $c); continue }
      if ((c - 61) % 2 == 1 && $c != $(c - 1)) refuse("pixels " c - 2 " and " c - 1 " of row " row " differ")
      if ((row - 20) % 2 == 1 && $c != above[c]) refuse("rows " row - 1 " and " row " differ at " c - 1)
      above[c] = $c
      colours[$c] = 1
    }
  }
  END { if (failed) exit; n = 0; for (k in colours) n++; if (n < 2) print "the picture is one colour"; else print "crisp" }'
}
verdict=$(look_at_full_screen)
for _ in 1 2 3 4; do
  [ "$verdict" = crisp ] && break
  sleep 0.5
  verdict=$(look_at_full_screen)
done
[ "$verdict" = crisp ] || fail "the full-screen picture is not scaled crisply: $verdict"
# Without a sound device the game says so once, whatever wanted sound (the
# effects, the music of the sample set), and the music is not said missing.
# The audio library's own complaints do not reach the player.
said=$(grep -c '^orveld: no sound device' "$work/game.log")
[ "$said" = 1 ] || fail "without a sound device the game said so $said times"
! grep -q '^ALSA lib' "$work/game.log" ||
  fail "the audio library wrote its own lines: $(grep -m1 '^ALSA lib' "$work/game.log")"
[ -z "$sample_writer" ] || ! grep -q '^orveld: no disc music$' "$work/game.log" ||
  fail "without a sound device the game said there is no disc music"
kill "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""

# A broken data set: the game says what is missing and ends with status 1.
mkdir "$work/broken"
env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout 20 "$game" "$work/broken" >/dev/null 2>"$work/broken.log"
status=$?
[ $status -eq 1 ] || fail "the game on a broken data set ended with status $status"
grep -qx 'orveld: No file SOUNDS.RES' "$work/broken.log" ||
  fail "the game on a broken data set said: $(cat "$work/broken.log")"
echo "window 640x480, key and click received, frame grabbed ($size bytes); full screen doubled crisply; broken set refused"
