// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The noise loops that come with the program, where the noise dialogs
// start and what the noise rows hold on a first start.

#include <QString>

#include <array>
#include <string>

namespace zorvik::ui {

// share/zorvik/noise beside the program's folder, as installed (/usr/bin,
// /usr/share) and in the build folder alike; empty when there is none.
QString InstalledNoiseFolder();

// The loops of `folder` for the four noise rows as UTF-8 paths; a row whose
// loop is not there stays empty.
std::array<std::string, 4> NoiseLoopsIn(const QString& folder);

} // namespace zorvik::ui
