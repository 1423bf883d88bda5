// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/MidiNames.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace zorvik::ui {

namespace {

// The General MIDI programs in their order, from program 0.
constexpr std::array<const char*, 128> kInstruments = {
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Акустический рояль"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Яркий рояль"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Электророяль"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Расстроенное пианино"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Электропиано 1"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Электропиано 2"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Клавесин"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Клавинет"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Челеста"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Колокольчики"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Музыкальная шкатулка"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Вибрафон"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Маримба"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Ксилофон"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Трубчатые колокола"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Цимбалы"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Электроорган"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Перкуссионный орган"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Рок-орган"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Церковный орган"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фисгармония"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Аккордеон"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Губная гармоника"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Бандонеон"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Гитара (нейлон)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Гитара (сталь)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Электрогитара (джаз)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Электрогитара (чистая)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Электрогитара (глушёная)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Перегруженная гитара"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Гитара с дисторшном"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Гитарные флажолеты"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Акустический бас"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Бас-гитара (пальцы)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Бас-гитара (медиатор)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Безладовый бас"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Слэп-бас 1"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Слэп-бас 2"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Синт-бас 1"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Синт-бас 2"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Скрипка"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Альт"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Виолончель"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Контрабас"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Струнные тремоло"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Струнные пиццикато"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Арфа"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Литавры"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Струнный ансамбль 1"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Струнный ансамбль 2"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Синт-струнные 1"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Синт-струнные 2"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Хор «а»"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Голос «у»"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Синт-голос"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Оркестровый удар"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Труба"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Тромбон"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Туба"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Труба с сурдиной"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Валторна"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Медные духовые"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Синт-медные 1"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Синт-медные 2"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Сопрано-саксофон"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Альт-саксофон"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Тенор-саксофон"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Баритон-саксофон"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Гобой"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Английский рожок"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фагот"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Кларнет"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Пикколо"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Флейта"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Блокфлейта"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Пан-флейта"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Бутылка"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Сякухати"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Свист"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Окарина"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Соло 1 (меандр)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Соло 2 (пила)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Соло 3 (каллиопа)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Соло 4 (чифф)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Соло 5 (чаранго)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Соло 6 (голос)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Соло 7 (квинты)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Соло 8 (бас и соло)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фон 1 (нью-эйдж)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фон 2 (тёплый)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фон 3 (полисинт)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фон 4 (хор)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фон 5 (смычковый)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фон 6 (металлический)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фон 7 (ореол)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фон 8 (развёртка)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Эффект 1 (дождь)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Эффект 2 (саундтрек)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Эффект 3 (кристалл)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Эффект 4 (атмосфера)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Эффект 5 (яркость)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Эффект 6 (гоблины)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Эффект 7 (эхо)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Эффект 8 (фантастика)"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Ситар"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Банджо"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Сямисэн"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Кото"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Калимба"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Волынка"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Фидл"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Шехнай"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Колокольчик"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Агого"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Стилдрам"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Вуд-блок"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Тайко"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Мелодический том"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Синт-барабан"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Обратная тарелка"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Шум ладов гитары"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Шум дыхания"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Морской прибой"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Щебет птиц"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Телефонный звонок"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Вертолёт"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Аплодисменты"),
    QT_TRANSLATE_NOOP("zorvik::ui::InstrumentName", "Выстрел"),
};

// Indexed by the semitone within an octave, 0 for До up to 11 for Си, so the order is part of
// ToneText's arithmetic and must not change. Raised notes are spelled with sharps only.
// QT_TRANSLATE_NOOP leaves the source text in the table and merely marks it for the translation
// tools; ToneText does the lookup at each call, under the same context string. A context changed
// in one place alone would leave the names untranslated.
constexpr std::array<const char*, 12> kNotes = {
    QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "До"),   QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "До♯"),
    QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "Ре"),   QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "Ре♯"),
    QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "Ми"),   QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "Фа"),
    QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "Фа♯"),  QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "Соль"),
    QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "Соль♯"), QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "Ля"),
    QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "Ля♯"),  QT_TRANSLATE_NOOP("zorvik::ui::NoteName", "Си"),
};

} // namespace

// The program number is used directly as the index into kInstruments, so an entry's place in that
// table is its meaning: 0 gives "0 Акустический рояль" and 127 gives "127 Выстрел". Inserting or
// moving an entry would shift the names of the programs after it. The name is translated at the
// time of the call, so a text built earlier keeps the language it was built in.
QString InstrumentText(int program)
{
    // Both ends are tested while the number is still signed: the size is cast to int because a
    // comparison with an unsigned size would turn -1 into a huge value. The test must also come
    // before the cast to std::size_t below, where a negative number would index far past the
    // table. So -1 gives "-1" and 128 gives "128", with no name and no error.
    if (program < 0 || program >= static_cast<int>(kInstruments.size()))
        return QString::number(program);
    // Each arg() fills the lowest-numbered marker still left, so the number goes in first and the
    // name second: "%1 %2" becomes "71 %2", then "71 Кларнет". With the name last, a percent sign
    // in a translation is not taken for a marker. The pattern itself is not translated, so the
    // number leads in every language. Where no translation is found, translate() returns the
    // Russian source text.
    return QStringLiteral("%1 %2").arg(program).arg(QCoreApplication::translate(
        "zorvik::ui::InstrumentName", kInstruments[static_cast<std::size_t>(program)]));
}

// Takes the frequency from the distance to note 69, and the name and octave from a division by 12
// that rounds down. Note 57 is 12 semitones below 69, which halves 440 to 220; 57 / 12 is 4, less
// one is octave 3, and the remainder 9 is Ля: "Ля3, 220 Гц". There is no range check as in
// InstrumentText, so the two lines that split the note also handle negative numbers.
QString ToneText(int note)
{
    // Twelve semitones double the frequency, so note 81 gives 880. The divisor has to be 12.0:
    // with an integer 12 the steps inside an octave would vanish, and note 70 would come out at
    // 440 instead of about 466.
    const double hertz = 440.0 * std::exp2((note - 69) / 12.0);
    // Integer division in C++ rounds toward zero, which would put notes -1 and 0 in the same
    // octave. Taking 11 off a negative note first makes it round down: -1 gives -12 / 12 = -1, and
    // -12 gives -23 / 12 = -1 as well, while -13 gives -2. The final -1 sets the numbering: 60 /
    // 12 is 5, hence octave 4, and note 0 lies in octave -1.
    const int octave = (note >= 0 ? note / 12 : (note - 11) / 12) - 1;
    // The remainder takes the sign of the note, so -1 % 12 is -1 and could not serve as an index.
    // Adding 12 makes it 11, which is Си; the second % 12 brings non-negative notes back into
    // range, as 60 gives 0, then 12, then 0. The result is 0..11 for every int, and it wraps at
    // the same notes where the octave changes.
    const auto step = static_cast<std::size_t>(((note % 12) + 12) % 12);
    // The pattern is a translatable string too, so a translation may reorder the parts or replace
    // the unit. The calls to arg() must stay in the order name, octave, frequency, because they
    // fill %1, %2 and %3 in turn. std::lround rounds to the nearest whole hertz, so low neighbours
    // can show the same figure: notes 1 and 2, at about 8.66 and 9.18, both read 9. The name and
    // octave still tell them apart.
    return QCoreApplication::translate("zorvik::ui::NoteName", "%1%2, %3 Гц")
        .arg(QCoreApplication::translate("zorvik::ui::NoteName", kNotes[step]))
        .arg(octave)
        .arg(std::lround(hertz));
}

} // namespace zorvik::ui
