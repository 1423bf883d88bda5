// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/Page.h"

namespace zorvik::ui {

// A page without a setting of its own, or with nothing to do when shown.
void Page::ReadInto(TransmissionSettings&) const {}
void Page::Apply(const TransmissionSettings&) {}
void Page::Shown() {}

} // namespace zorvik::ui
