#pragma once
// ALSA, the audio library under SDL on Linux, writes its own complaints on
// standard error when a machine has no sound card: about ten lines at every
// try to open an output. The game says once that it plays without sound, so
// the library's lines go to the debug log instead.

namespace platform {

/// Routes ALSA's messages to the debug log (once; later calls do nothing).
/// Costs nothing where the library is missing: SDL then cannot use it either.
void quiet_audio_library();

}  // namespace platform
