#pragma once
// The sound engine's failures as PlayerError, each with a Russian message for
// the window and an English one for the command line, both saying what to do.

#include "playback/MediaPlayer.h"

#include <string>

namespace zorvik {

PlayerError NoSoundFontError(const std::string& triedPaths);
PlayerError SoundFontLoadError(const std::string& path);
PlayerError SynthesiserError(const std::string& detail);
PlayerError NoSoundDeviceError(const std::string& triedDrivers);
PlayerError MissingFileError(const std::string& path);
PlayerError NotMidiError(const std::string& path, const std::string& detail);
PlayerError NotAudioError(const std::string& path, const std::string& detail);
PlayerError NoDeviceOpenError();
PlayerError SoundLostError(const std::string& driver);
PlayerError ExportFormatError(const std::string& path);
PlayerError ExportWriteError(const std::string& path, const std::string& detail);

} // namespace zorvik
