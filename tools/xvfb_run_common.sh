# Shared by the runs of the game under a virtual X server (sourced, not run):
# skips the run (status 77) when Xvfb or the X tools are missing, makes the
# work directory $work, and gives the helpers below. start_xvfb sets
# $xvfb_pid and the caller sets $game_pid, so that both end with the run.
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
# Starts a virtual X server with a screen of the size given (WxHxDEPTH) and
# points DISPLAY at it. It must not reset when its last client leaves, as X
# servers do: a game starting while a search for its window or an earlier
# game disconnects would find no display.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$work/display")"
}
# Sets $window to the game's visible window, waiting for it up to 30 s. A
# search aborts when a window vanishes while it looks (SDL replaces its first
# window when it sets up drawing), so a failed search is simply made again.
find_game_window() {
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Orveld$' 2>/dev/null | head -1)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  return 1
}
# Ends the run as failed, with the end of the game's log (less the lines of
# every presented frame and clip picture) and of the X server's.
fail() {
  echo "FAILED: $*"
  echo "--- game log ---"
  grep -v '^orveld: present\|^orveld: clip picture' "$work/game.log" | tail -40
  echo "--- X server log (DISPLAY ${DISPLAY:-unset}) ---"
  tail -20 "$work/xvfb.log" 2>/dev/null
  exit 1
}
