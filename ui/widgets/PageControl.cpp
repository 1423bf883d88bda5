// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/PageControl.h"

#include "ui/form/Fonts.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace zorvik::ui {

// Shows one page of a stack at a time above rows of tab buttons placed by hand. A click on a tab,
// Left or Right on the focused tab and the window's shortcuts lead to SetCurrentIndex, which asks
// the veto, moves the selection, switches the stack and then emits CurrentChanged. A page has the
// same index in the stack as its tab has in tabs_, and current_ indexes both, so the two must grow
// together. PlaceTabsAfterPages reads the focus chain as it stands, so it belongs after the pages
// have their controls.
PageTab::PageTab(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setAccessibleName(caption.trimmed());
    setFocusPolicy(Qt::NoFocus);
}

void PageTab::SetSelected(bool selected)
{
    selected_ = selected;
    // With NoFocus on the other tabs, the Tab key stops only at the selected one; neither policy
    // takes the focus on a click.
    setFocusPolicy(selected ? Qt::TabFocus : Qt::NoFocus);
    update();
    QAccessible::State changed;
    // The event carries which state flags changed, not their new values, so this is true on
    // deselection too.
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PageTab::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedSouth;
    option.text = text();
    option.position = QStyleOptionTab::Middle;
    if (selected_)
        option.state |= QStyle::State_Selected;
    // The shape from the style, the caption centred by hand: the style's own
    // tab margins would clip the longer captions at the fixed tab width.
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    painter.drawItemText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                         QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Left and right move along the tabs, as on a tab bar.
void PageTab::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        emit StepRequested(event->key() == Qt::Key_Left ? -1 : 1);
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

PageControl::PageControl(QWidget* parent)
    : QWidget(parent), stack_(new QStackedWidget(this)), tabBar_(new PageTabBar(this))
{
    tabBar_->setObjectName(QStringLiteral("PageTabs"));
    setFont(SansFont(11));
    stack_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // Qt delivers Shift+Tab as Key_Backtab, hence that key in the backward shortcut.
    const std::pair<QKeySequence, int> steps[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [keys, delta] : steps) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, delta = delta] { Step(delta); });
    }
}

void PageControl::AddPage(PagePanel* page, const char* name, const QString& caption)
{
    page->setParent(stack_);
    page->setObjectName(QString::fromLatin1(name));
    page->setAccessibleName(caption.trimmed());
    stack_->addWidget(page);

    auto* tab = new PageTab(caption, tabBar_);
    // Taken before push_back, so it is the index the new tab is about to get. The click handler
    // keeps this number, which stays right while pages are only appended.
    const int index = count();
    tabs_.push_back(tab);
    connect(tab, &PageTab::clicked, this, [this, index] { SetCurrentIndex(index); });
    connect(tab, &PageTab::StepRequested, this, &PageControl::Step);
    // The first page added becomes current by itself; current_ is still -1 then, so the veto is
    // not asked.
    if (current_ < 0)
        SetCurrentIndex(0);
    LayOut();
}

void PageControl::PlaceTabsAfterPages()
{
    for (int i = 0; i < count(); ++i) {
        QWidget* page = widget(i);
        QWidget* last = page;
        // Follows the focus chain while it stays inside the page and so ends at its last widget; a
        // page without children is its own last.
        for (QWidget* next = page->nextInFocusChain(); page->isAncestorOf(next); next = next->nextInFocusChain())
            last = next;
        QWidget::setTabOrder(last, Tab(i));
    }
}

QWidget* PageControl::widget(int index) const
{
    return stack_->widget(index);
}

bool PageControl::SetCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return false;
    if (index == current_)
        return true;
    // Asked before anything is changed, so a refusal leaves tabs, stack and current_ as they were
    // and emits no signal.
    if (current_ >= 0 && veto_ && veto_(index) == PageChange::Refused)
        return false;
    if (current_ >= 0)
        tabs_[static_cast<std::size_t>(current_)]->SetSelected(false);
    current_ = index;
    tabs_[static_cast<std::size_t>(index)]->SetSelected(true);
    stack_->setCurrentIndex(index);
    emit CurrentChanged(index);
    return true;
}

void PageControl::Step(int delta)
{
    // Adding count() keeps the remainder from going negative: from the first of 8 pages a step
    // back gives (0 - 1 + 8) % 8 = 7, the last.
    if (count() > 0 && SetCurrentIndex((current_ + delta + count()) % count()))
        if (qobject_cast<PageTab*>(focusWidget()))
            Tab(current_)->setFocus(); // focus follows the selected tab
}

int PageControl::TabHeight() const
{
    return fontMetrics().height() + 8;
}

QRect PageControl::PageRect() const
{
    // At least one tab a row, so a very narrow control does not divide by zero. A width of 400
    // gives 400 / 93 = 4 a row, and 10 tabs then need (10 + 3) / 4 = 3 rows.
    const int perRow = std::max(1, width() / kTabWidth);
    const int rows = (count() + perRow - 1) / perRow;
    return {0, 0, width(), height() - rows * TabHeight()};
}

void PageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void PageControl::LayOut()
{
    const QRect pages = PageRect();
    stack_->setGeometry(pages);
    tabBar_->setGeometry(0, pages.bottom() + 1, width(), height() - pages.height());
    const int perRow = std::max(1, width() / kTabWidth);
    for (int i = 0; i < count(); ++i)
        tabs_[static_cast<std::size_t>(i)]->setGeometry((i % perRow) * kTabWidth, (i / perRow) * TabHeight(),
                                                       kTabWidth, TabHeight());
}

} // namespace zorvik::ui
