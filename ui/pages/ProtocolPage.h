// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Протокол»: the protocol of the competition as it grows, and
// saving it.

#include "ui/pages/Page.h"

class QPlainTextEdit;
class QPushButton;

namespace zorvik::ui {

class ProtocolPage : public Page {
    Q_OBJECT
public:
    explicit ProtocolPage(const PageServices& services);

    void Clear();
    // Appended as it is, line breaks included.
    void Append(const QString& text);

private:
    const PageServices services_;
    QPlainTextEdit* CompProtocol = nullptr;
    QPushButton* SaveProtocol = nullptr;
};

} // namespace zorvik::ui
