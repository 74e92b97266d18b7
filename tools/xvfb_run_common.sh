# Shared by the runs of the game under a virtual X server (sourced, not run):
# skips the run (status 77) when Xvfb or the X tools are missing, makes the
# work directory $work, and gives the helpers below. The caller sets
# $game_pid and $xvfb_pid when it starts them, so that they end with the run.
for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Waits (up to 30 s: a loaded machine starts the game slowly) until the
# game's log has a line matching the pattern.
wait_for_log() {
  for _ in $(seq 300); do grep -q "$1" "$work/game.log" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
# Ends the run as failed, with the end of the game's log (less the lines of
# every presented frame and clip picture).
fail() {
  echo "FAILED: $*"
  echo "--- game log ---"
  grep -v '^orveld: present\|^orveld: clip picture' "$work/game.log" | tail -40
  exit 1
}
