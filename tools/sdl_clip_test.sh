#!/usr/bin/env bash
# Runs the game on the SDL back-end under a virtual X server with the
# sample data: the disc's music tracks are found, the start-up clip plays in
# the window (its pictures are presented, and the grabbed window shows the
# clip's sunrise, letterboxed), then ends on its own, the music starts and
# the main menu is drawn. With a third argument the two grabbed
# pictures are kept there (as X window dumps) for looking at.
# Exits 77 (skipped) when Xvfb or the X tools are missing.
#   tools/sdl_clip_test.sh PATH/TO/orveld PATH/TO/orveld-sample-data [KEEP_DIR]
set -uo pipefail
game=$1
sample_writer=$2
keep=${3:-}
source "$(dirname "$0")/xvfb_run_common.sh"

mkdir -p "$work/data"
"$sample_writer" "$work/data" >/dev/null || fail "the sample data could not be written"
[ -f "$work/data/ORVELD/VIDEO/POSTER.FLM" ] || fail "the sample data has no start-up clip"

start_xvfb 1280x768x24

ASAN_OPTIONS=detect_leaks=0 ORVELD_DEBUG_LOG=1 ORVELD_WINDOWED=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$game" "$work/data" >"$work/game.out" 2>"$work/game.log" &
game_pid=$!
find_game_window || fail "no window appeared"

wait_for_log '^orveld: disc music: 3 tracks, 2 to 4$' || fail "the sample's music tracks were not found"
# The clip is 2.5 s long: grab the window while it plays, after its first second.
wait_for_log '^orveld: clip .*POSTER.FLM started$' || fail "the start-up clip did not start"
wait_for_log '^orveld: clip picture at 1[0-9][0-9][0-9] ms presented$' ||
  fail "the clip's pictures were not presented"
xwd -id "$window" -silent >"$work/during.xwd" || fail "the window could not be grabbed"
wait_for_log '^orveld: clip finished after [0-9]* pictures$' || fail "the clip did not end"
wait_for_log '^orveld: clip dropped$' || fail "the game did not drop the finished clip"
# The menu is drawn whole after the clip.
for _ in $(seq 300); do
  sed -n '/^orveld: clip dropped$/,$p' "$work/game.log" | grep -q '^orveld: present 0,0,640,480$' && break
  sleep 0.1
done
sed -n '/^orveld: clip dropped$/,$p' "$work/game.log" | grep -q '^orveld: present 0,0,640,480$' ||
  fail "no whole frame was presented after the clip"
sed -n '/^orveld: clip dropped$/,$p' "$work/game.log" | grep -q '^orveld: disc music: play 2 to 11$' ||
  fail "the music did not start after the clip"
sleep 0.3
xwd -id "$window" -silent >"$work/after.xwd" || fail "the window could not be grabbed"
[ -n "$keep" ] && cp "$work/during.xwd" "$work/after.xwd" "$keep/"

# Counts the pixels of an X window dump (32-bit pixels, blue first) for
# which an awk condition on r, g, b holds, in its first N rows (0: all).
count_pixels() {
  local header colours width
  header=$(od -An -tu1 -j 0 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  width=$(od -An -tu1 -j 16 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  colours=$(od -An -tu1 -j 76 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  tail -c +$((header + colours * 12 + 1)) "$1" | od -An -v -tu1 -w4 |
    awk -v limit=$(($3 * width)) '{ b = $1; g = $2; r = $3 }
      limit == 0 || NR <= limit { if ('"$2"') n++ } END { print n + 0 }'
}
sun='r > 235 && g >= 200 && g <= 240 && b >= 60 && b <= 120'
black='r < 8 && g < 8 && b < 8'
# The sun is 28 clip pixels across, scaled four times: thousands of pixels;
# the clip is wider than the game's screen, so its top 40 rows are black.
during=$(count_pixels "$work/during.xwd" "$sun" 0)
[ "$during" -ge 2000 ] || fail "the window showed no sunrise during the clip ($during sun pixels)"
bars=$(count_pixels "$work/during.xwd" "$black" 40)
[ "$bars" = $((640 * 40)) ] || fail "the clip was not letterboxed ($bars black pixels in the top rows)"
after=$(count_pixels "$work/after.xwd" "$sun" 0)
[ "$after" = 0 ] || fail "the clip's picture stayed after it ended ($after sun pixels)"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on its own"
echo "the start-up clip played ($during sun pixels), ended, and the menu was drawn"
