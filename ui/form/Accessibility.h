// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers learn of the window's own controls beyond what Qt
// tells of its widgets: the page tabs as a page tab list whose current tab
// is selected, the pages as panels, each indicator cell as one spin box
// named by its caption with its value, lowest and highest, and the tone
// slider with its note and frequency.

namespace zorvik::ui {

// Makes the window's controls known to Qt's accessibility; once is enough,
// more calls change nothing.
void InstallAccessibility();

} // namespace zorvik::ui
