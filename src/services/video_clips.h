#pragma once
// Video clips: the start-up, game-over, victory and surrender clips, played
// by the clip library from "VIDEO\" of the disc directory. While a clip
// plays the display is out of exclusive mode, the music is stopped, the
// loop only waits for messages and no tick runs.

#include <cstdint>

namespace orveld {

/// A clip is playing: the loop only waits for messages and no tick runs.
extern int32_t video_playing;
/// The screen state taken when a clip ends or cannot start; the caller sets
/// it before it starts the clip. In state 7 it also tells where the menu is
/// entered from.
extern int32_t return_state;

/// What the screen-state machine must do for the clip player, in the same
/// tick or message (`clip_requests`).
enum ClipRequests : uint8_t {
  CLIP_BLANK_SCREEN = 0x01,        // a clip started: the screen goes black
  CLIP_TAKE_RETURN_STATE = 0x02,   // a clip ended or could not start
};
extern uint8_t clip_requests;

/// Starts a clip from the disc's "VIDEO\" directory; 1 when it plays, 0
/// when it did not start (the return state is then taken at once).
int32_t play_video_clip(const char* name);
/// Ends the clip (a key, or the library's report of its end) and takes the
/// return state; without a clip it only takes the return state again.
void end_video_clip();

void reset_video_clips();

}  // namespace orveld
