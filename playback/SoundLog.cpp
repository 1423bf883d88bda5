/*
 * Defines the logging category zorvik.sound, which by default lets through warnings and worse.
 */
#include "playback/SoundLog.h"

namespace zorvik {

Q_LOGGING_CATEGORY(soundLog, "zorvik.sound", QtWarningMsg)

} // namespace zorvik
