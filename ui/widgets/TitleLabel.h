// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The product name in large blue letters extruded three pixels deep towards
// the lower right.

#include <QWidget>

namespace zorvik::ui {

class TitleLabel : public QWidget {
    Q_OBJECT
public:
    TitleLabel(const QString& text, QWidget* parent);

    QString Text() const { return text_; }
    QSize sizeHint() const override;

    static constexpr int kDepth = 3;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace zorvik::ui
