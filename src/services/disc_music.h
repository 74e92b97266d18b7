#pragma once
// Disc music: the audio tracks of the game disc. Tracks 2 to 10 play in a
// loop; after a clip, or when the music option comes back on, the music
// continues where it stopped and plays on to the end of the disc, and only
// then does the loop from track 2 resume.

#include <cstdint>

namespace orveld {

/// The disc-audio device is open; every operation below does nothing
/// without it.
extern int32_t cd_audio_open;
/// The music was started once in this run.
extern int32_t cd_music_started;

/// Opens the disc-audio device; 1 when it can be used.
int32_t open_cd_audio();
/// Plays from the start of track 2 to the start of track 11; 1 when the
/// device took the command.
int32_t play_cd_music();
/// Starts the music the first time, continues it every later time.
void resume_cd_music();
void stop_cd_music();
/// Closes the device; a second close does nothing.
void close_cd_audio();

void reset_disc_music();

}  // namespace orveld
