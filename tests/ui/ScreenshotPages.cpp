// Shows every page of the main window in turn and saves it as a PNG:
//   zorvik_screenshots FOLDER [ru|en]
// in the window's language given (Russian when none is).
// The window runs on scripted players; one text is generated and checked
// first so that the text and reception pages show something.
#include "WindowFixture.h"

#include "ui/Language.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextStream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::optional<zorvik::ui::Language> language =
        zorvik::ui::ChooseLanguage(argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("ru"), {});
    if ((argc != 2 && argc != 3) || !language) {
        QTextStream(stderr) << "usage: zorvik_screenshots FOLDER [ru|en]\n";
        return 2;
    }
    const zorvik::ui::WindowTranslation translation(*language);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "cannot create " << folder.path() << "\n";
        return 1;
    }

    WindowFixture window;
    window.form.show();
    if (!QTest::qWaitForWindowExposed(&window.form)) {
        QTextStream(stderr) << "the window was not shown\n";
        return 1;
    }
    window.form.ButtonRunClick();
    window.textPlayer.Advance(400);
    window.form.TrainTimerTimer();
    window.Find<QPlainTextEdit>("MemoInput")->setPlainText(QStringLiteral("ЕТАНМ СИУРВ ДКГОЩ"));
    window.form.ButtonChekClick();

    const char* files[] = {"1-panel", "2-text", "3-competition", "4-settings", "5-reception", "6-text-options",
                           "7-protocol"};
    for (int page = 0; page < window.form.PageControl1->count(); ++page) {
        window.form.PageControl1->SetCurrentIndex(page);
        QTest::qWait(50);
        const QString path = folder.filePath(QString::fromLatin1(files[page]) + QStringLiteral(".png"));
        if (!window.form.grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
