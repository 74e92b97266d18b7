#pragma once
// Disc music: the audio tracks of the game disc.

#include <cstdint>

namespace orveld {

/// The disc-audio device was opened at start-up.
extern int32_t cd_audio_open;
/// The music was started once in this run.
extern int32_t cd_music_started;

/// Opens the disc-audio device; 1 when it can be used.
int32_t open_cd_audio();
/// Plays from the start of track 2.
int32_t play_cd_music();
/// Starts or continues the music.
void resume_cd_music();
void stop_cd_music();
void close_cd_audio();

void reset_disc_music();

}  // namespace orveld
