// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound engine's log: what the sound server granted, which output
// opened, why a stream was lost. Informational lines show with
// QT_LOGGING_RULES="zorvik.sound.info=true"; warnings always.

#include <QLoggingCategory>

namespace zorvik {

Q_DECLARE_LOGGING_CATEGORY(soundLog)

} // namespace zorvik
