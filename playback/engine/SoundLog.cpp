// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/SoundLog.h"

namespace zorvik {

Q_LOGGING_CATEGORY(soundLog, "zorvik.sound", QtWarningMsg)

} // namespace zorvik
