// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/ReceptionPage.h"

#include "ui/form/CoreText.h"
#include "ui/form/Fonts.h"
#include "ui/form/TextFiles.h"
#include "ui/widgets/Controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace zorvik::ui {

ReceptionPage::ReceptionPage(const PageServices& services) : services_(services)
{
    MemoInput = NewMemo(this, "MemoInput", {4, 4, 370, 100}, false);
    MemoInput->setToolTip(tr("Поле ввода текста при приеме"));
    MemoInput->setAccessibleName(tr("Поле ввода текста при приеме"));
    ButtonRunDouble = NewButton(this, "ButtonRunDouble", tr("&Пуск"), {380, 4, 85, 25});
    ButtonStopDouble = NewButton(this, "ButtonStopDouble", tr("&Стоп"), {380, 34, 85, 25});
    ButtonStopDouble->setEnabled(false);
    Button52 = NewButton(this, "Button52", QStringLiteral("!"), {380, 79, 25, 25}, tr("Очистить поле ввода"));
    Button52->setAccessibleName(tr("Очистить поле ввода"));

    NewLabel(this, tr("Протокол проверки"), {4, 108, 200, 14});
    MemoCheck = new QTextEdit(this);
    MemoCheck->setObjectName(QStringLiteral("MemoCheck"));
    MemoCheck->setGeometry(4, 124, 370, 102);
    MemoCheck->setReadOnly(true);
    MemoCheck->setAcceptRichText(false);
    MemoCheck->setTabChangesFocus(true);
    MemoCheck->setFont(MonospaceFont(19));
    MemoCheck->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoCheck->setAccessibleName(tr("Протокол проверки"));
    LabelScore = NewLabel(this, {}, {204, 108, 170, 14}, "LabelScore");
    LabelScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ButtonChek = NewButton(this, "ButtonChek", tr("Про&верить"), {380, 124, 85, 25});
    Button54 = NewButton(this, "Button54", tr("Со&хранить"), {380, 154, 85, 25});
    // The check comes before its report; "!" empties the input, so it is last.
    const std::initializer_list<QWidget*> order = {MemoInput, ButtonRunDouble, ButtonStopDouble, ButtonChek,
                                                   Button54,  MemoCheck,       Button52};
    for (auto it = order.begin(); it + 1 != order.end(); ++it)
        setTabOrder(*it, *(it + 1));

    connect(ButtonRunDouble, &QPushButton::clicked, this, &ReceptionPage::RunClicked);
    connect(ButtonStopDouble, &QPushButton::clicked, this, &ReceptionPage::StopClicked);
    connect(ButtonChek, &QPushButton::clicked, this, &ReceptionPage::CheckClicked);
    connect(Button52, &QPushButton::clicked, MemoInput, &QPlainTextEdit::clear);
    connect(Button54, &QPushButton::clicked, this, [this] {
        services_.textFiles.Save(window(), QStringLiteral("Check.txt"), DocumentText(*MemoCheck->document()));
    });
    MemoInput->installEventFilter(this);
}

QString ReceptionPage::Input() const
{
    return DocumentText(*MemoInput->document());
}

void ReceptionPage::ShowRunning(bool running)
{
    ui::ShowRunning(ButtonRunDouble, ButtonStopDouble, running);
}

void ReceptionPage::ShowCheck(const QStringList& report, const QString& score)
{
    // Plain text: a received "<b>" is text, not markup.
    MemoCheck->setPlainText(report.join(QLatin1Char('\n')));
    LabelScore->setText(score);
}

bool ReceptionPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MemoInput && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            ButtonChek->click();
            return true;
        }
    }
    return Page::eventFilter(watched, event);
}

} // namespace zorvik::ui
