// SPDX-License-Identifier: GPL-3.0-or-later
// The course page on its own: a scripted player, settings it only reads,
// and the attempts it hands on.

#include "ScriptedPlayer.h"

#include "common/Cp1251.h"
#include "ui/pages/CoursePage.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <vector>

using namespace zorvik;

class CoursePageTest : public QObject {
    Q_OBJECT

    struct Page {
        ScriptedPlayer player;
        TransmissionSettings settings;
        std::vector<course::LessonAttempt> attempts;
        ui::CoursePage page{player, settings, [this](const course::LessonAttempt& a) { attempts.push_back(a); }};

        QString Verdict() { return page.findChild<QLabel*>(QStringLiteral("verdict"))->text(); }
        void Receive(const QString& text) { page.findChild<QPlainTextEdit*>(QStringLiteral("received"))->setPlainText(text); }
        QString Sent() const { return QString::fromStdString(Cp1251ToUtf8(page.SentText())); }
        bool NextOffered() { return page.findChild<QPushButton*>(QStringLiteral("next"))->isEnabled(); }
    };

private slots:
    void StartSendsTheLessonText()
    {
        Page p;
        p.page.StartLesson();
        QCOMPARE(p.player.plays, 1);
        QVERIFY(p.player.openedFileExisted);
        // A minute at 75 characters: 15 groups of the lesson's two symbols.
        const QStringList groups = p.Sent().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(groups.size(), 15);
        for (const QString& group : groups)
            QVERIFY2(QRegularExpression(QStringLiteral("^[KM]{5}$")).match(group).hasMatch(), qPrintable(group));
        QCOMPARE(p.settings, TransmissionSettings{});
    }

    void VerdictAtNinetyPercentOffersTheNextLesson()
    {
        Page p;
        p.page.StartLesson();
        const QString sent = p.Sent();
        QString received = sent;
        // 7 of 75 wrong: 90.7 %.
        int wrong = 0;
        for (int i = 0; i < received.size() && wrong < 7; ++i)
            if (received[i] == QLatin1Char('K')) {
                received[i] = QLatin1Char('M');
                ++wrong;
            }
        p.Receive(received);
        p.page.CheckAttempt();
        QVERIFY2(p.Verdict().startsWith(QStringLiteral("Урок пройден — следующий урок: 2")), qPrintable(p.Verdict()));
        QVERIFY(p.NextOffered());
        QCOMPARE(p.attempts.size(), std::size_t{1});
        QVERIFY(p.attempts[0].verdict.passed);
        QCOMPARE(p.attempts[0].speed, 100);
        QCOMPARE(p.attempts[0].farnsworth, 75);

        p.page.TakeNextLesson();
        QCOMPARE(p.page.Lesson(), 2);
        QCOMPARE(p.page.findChild<QLabel*>(QStringLiteral("symbols"))->text(), QStringLiteral("K M <b>R</b>"));
    }

    void BelowNinetyPercentNamesTheFailedSymbols()
    {
        Page p;
        p.page.StartLesson();
        QString received = p.Sent();
        received.replace(QLatin1Char('M'), QLatin1Char('T'));
        p.Receive(received);
        p.page.CheckAttempt();
        QVERIFY2(p.Verdict().startsWith(QStringLiteral("Урок не пройден")), qPrintable(p.Verdict()));
        QVERIFY(p.Verdict().endsWith(QStringLiteral("Ошибки в знаках: M")));
        QVERIFY(!p.NextOffered());
        QCOMPARE(p.attempts.size(), std::size_t{1});
        QVERIFY(!p.attempts[0].verdict.passed);
    }

    void EmptyReceivedFieldIsRefusedAndNothingRecorded()
    {
        Page p;
        p.page.StartLesson();
        p.Receive(QStringLiteral("  \n "));
        p.page.CheckAttempt();
        QCOMPARE(p.Verdict(), QStringLiteral("Поле приёма пусто: введите то, что услышали."));
        QVERIFY(p.attempts.empty());
    }

    void LadderSetsTheLessonRange()
    {
        Page p;
        auto* ladder = p.page.findChild<QComboBox*>(QStringLiteral("ladder"));
        ladder->setCurrentIndex(2);
        QCOMPARE(p.page.Ladder(), course::LadderId::Cyrillic);
        QCOMPARE(p.page.findChild<QSpinBox*>(QStringLiteral("lesson"))->maximum(), 44);
        QCOMPARE(p.page.findChild<QLabel*>(QStringLiteral("symbols"))->text(), QStringLiteral("К <b>М</b>"));
    }
};

QTEST_MAIN(CoursePageTest)
#include "CoursePageTest.moc"
