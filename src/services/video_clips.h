#pragma once
// Video clips: the start-up, game-over, victory and surrender clips.

#include <cstdint>

namespace orveld {

/// A clip is playing: the loop only waits for messages and no tick runs.
extern int32_t video_playing;

/// Starts a clip from the disc's "VIDEO\" directory; 1 when it plays.
int32_t play_video_clip(const char* name);
/// Ends the clip and takes the return state.
void end_video_clip();

void reset_video_clips();

}  // namespace orveld
