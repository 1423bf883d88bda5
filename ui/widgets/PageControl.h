// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page control with its tabs at the bottom in several rows of fixed width,
// and a veto: every change of the page, by mouse, keyboard or code, first
// asks whether the page may change (a running competition says no). For the
// keyboard the tabs are one stop, the current tab, after its page's
// controls; Left and Right move along them.

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <vector>

class QStackedWidget;

namespace zorvik::ui {

// What the veto says of a change of the page.
enum class PageChange { Allowed, Refused };

class PageTab : public QAbstractButton {
    Q_OBJECT
public:
    PageTab(const QString& caption, QWidget* parent);
    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }

signals:
    // Left or right pressed on the focused tab.
    void StepRequested(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool selected_ = false;
};

// The row of tabs (a page tab list to screen readers).
class PageTabBar : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// A page (a panel to screen readers).
class PagePanel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent);

    // Takes in a page, named `name`, behind a tab captioned `caption`.
    void AddPage(PagePanel* page, const char* name, const QString& caption);

    int count() const { return static_cast<int>(tabs_.size()); }
    int currentIndex() const { return current_; }
    QWidget* widget(int index) const;
    PageTab* Tab(int index) const { return tabs_.at(static_cast<std::size_t>(index)); }

    // Shows the page unless the veto refuses; returns whether it is shown.
    bool SetCurrentIndex(int index);

    // Once every page is filled: each page's tab follows its last control
    // in the focus chain, so that Tab goes through a page, then to its tab.
    void PlaceTabsAfterPages();

    // Asked before every change of the page, with the page's index.
    void SetChangeVeto(std::function<PageChange(int index)> veto) { veto_ = std::move(veto); }

    static constexpr int kTabWidth = 93;
    int TabHeight() const;
    QRect PageRect() const;

signals:
    void CurrentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void Step(int delta);

    QStackedWidget* stack_;
    PageTabBar* tabBar_;
    std::vector<PageTab*> tabs_;
    int current_ = -1;
    std::function<PageChange(int index)> veto_;
};

} // namespace zorvik::ui
