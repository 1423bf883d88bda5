// SPDX-License-Identifier: GPL-3.0-or-later
// Writes five weeks of made-up training into a new history file, so that
// the page «Статистика» can be shown with something on it:
//   zorvik_sample_history FILE [LAST_DAY]
// LAST_DAY (yyyy-MM-dd, UTC) is the history's last day, yesterday when none
// is given. The same LAST_DAY always gives the same history: a listener
// whose speed rises from 60 to 110 characters per minute while errors
// grow rarer, who mistakes a few symbols for their Morse neighbours,
// mostly on Cyrillic texts, now and then on Latin, digits or a typed text,
// and who takes a competition each week. FILE must not exist yet, so that
// no real history ever receives these checks.
#include "check/CompetitionScore.h"
#include "check/ReceptionScore.h"
#include "common/Cp1251.h"
#include "generator/GroupGenerator.h"
#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using zorvik::history::CheckRecord;
using zorvik::history::TextOrigin;

constexpr int kDays = 35;

// What the listener hears instead of a symbol: its neighbour by one dot or
// dash (Windows-1251 on both sides).
const std::map<char, char>& Mistakes()
{
    static const std::map<char, char> mistakes = [] {
        std::map<char, char> table;
        for (const char* pair : {"ХС", "ЖУ", "БД", "ЫЩ", "ЭИ", "ШО", "HS", "VU", "BD", "YQ", "54", "61"}) {
            const std::string cp1251 = zorvik::Utf8ToCp1251(pair);
            table[cp1251[0]] = cp1251[1];
        }
        return table;
    }();
    return mistakes;
}

// `sent` as received by a listener who gets a symbol wrong with the chance
// in permille given, a known neighbour when it has one, else missed.
std::string Received(const std::string& sent, int permilleWrong, std::mt19937& random)
{
    std::string received;
    for (const char c : sent) {
        const bool wrong = c != ' ' && static_cast<int>(random() % 1000) < permilleWrong;
        const auto neighbour = Mistakes().find(c);
        if (!wrong)
            received += c;
        else if (neighbour != Mistakes().end())
            received += neighbour->second;
        else if (random() % 3 == 0)
            received += 'T';
        // else missed
    }
    return received;
}

std::array<int, 4> TextNumber(std::mt19937& random)
{
    return {static_cast<int>(random() % 10), static_cast<int>(random() % 10), static_cast<int>(random() % 10),
            static_cast<int>(random() % 10)};
}

std::string Generated(int textType, int groups, const std::array<int, 4>& number)
{
    zorvik::SymbolSelection selection;
    return zorvik::GenerateGroups(groups, textType, number[0], number[1], number[2], number[3], 5, selection);
}

CheckRecord Check(const QDateTime& time, double progress, std::mt19937& random)
{
    zorvik::TransmissionSettings settings;
    const int draw = static_cast<int>(random() % 10);
    const int textType = draw < 6 ? 1 : draw < 8 ? 0 : 2; // Cyrillic mostly
    const bool given = random() % 12 == 0;
    const int speed = 60 + static_cast<int>(50 * progress) + static_cast<int>(random() % 11) - 5;
    settings.MorseTextType = textType;
    settings.NumberSpeed = {speed / 100, speed / 10 % 10, speed % 10};
    settings.NumberGroupe = {0, 2, 0}; // 20 groups
    settings.Number = TextNumber(random);
    const std::string sent = given ? zorvik::Utf8ToCp1251("ПРИВЕТ ВСЕМ КТО НА СВЯЗИ ТРЕНИРУЕМСЯ КАЖДЫЙ ДЕНЬ")
                                   : Generated(textType, 20, settings.Number);
    const int permilleWrong = 90 - static_cast<int>(60 * progress) + static_cast<int>(random() % 20);
    const std::string received = Received(sent, permilleWrong, random);
    CheckRecord record =
        zorvik::history::MakeCheckRecord(settings, given ? TextOrigin::Given : TextOrigin::Automatic, sent, received,
                                         zorvik::ScoreReception(sent, received));
    record.time = time;
    return record;
}

// Texts at 60 to 160 characters per minute, a step of 10, each received
// with more errors the faster it sounded.
zorvik::history::CompetitionRecord Competition(const QDateTime& time, double progress, std::mt19937& random)
{
    std::vector<zorvik::SoundedText> texts;
    std::string received;
    for (int speed = 60; speed <= 160; speed += 10) {
        texts.push_back({Generated(1, 10, TextNumber(random)), speed, false});
        const int permilleWrong = std::max(5, 3 * (speed - 70 - static_cast<int>(50 * progress)));
        received += Received(texts.back().text, permilleWrong, random) + "\r\n\r\n";
    }
    return {time, zorvik::ScoreCompetition(texts, received)};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2 && arguments.size() != 3) {
        err << "usage: zorvik_sample_history FILE [LAST_DAY]\n";
        return 2;
    }
    const QString path = arguments[1];
    const QDate lastDay = arguments.size() == 3 ? QDate::fromString(arguments[2], Qt::ISODate)
                                                : QDateTime::currentDateTimeUtc().date().addDays(-1);
    if (!lastDay.isValid()) {
        err << "the last day " << arguments[2] << " is not a date as yyyy-MM-dd\n";
        return 2;
    }
    if (QFileInfo::exists(path)) {
        err << path << " exists: the sample history is written only into a new file\n";
        return 1;
    }
    try {
        zorvik::history::HistoryStore store(path);
        std::mt19937 random(1904);
        for (int day = 0; day < kDays; ++day) {
            if (random() % 7 == 0)
                continue; // a day off
            const double progress = static_cast<double>(day) / (kDays - 1);
            QDateTime time(lastDay.addDays(day - kDays + 1), QTime(17, 0), Qt::UTC);
            const int checks = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < checks; ++i) {
                time = time.addSecs(600 + static_cast<int>(random() % 1200));
                store.AddCheck(Check(time, progress, random));
            }
            if (day % 7 == 6)
                store.AddCompetition(Competition(time.addSecs(1800), progress, random));
        }
        QTextStream(stdout) << store.CheckCount() << " checks written to " << path << "\n";
    } catch (const zorvik::Error& error) {
        err << error.what() << "\n";
        return 1;
    }
    return 0;
}
