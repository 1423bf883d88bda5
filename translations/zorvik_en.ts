<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>TMainForm</name>
    <message>
        <source>Панель</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>    Текст    </source>
        <translation>    Text    </translation>
    </message>
    <message>
        <source>Соревнование</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source> Настройка </source>
        <translation> Settings </translation>
    </message>
    <message>
        <source>Прием</source>
        <translation>Reception</translation>
    </message>
    <message>
        <source>Опции текста</source>
        <translation>Text options</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Файл «%1» не является звуковым файлом (это папка, устройство или канал). Выберите файл .wav.</source>
        <translation>“%1” is not a sound file (it is a folder, a device or a pipe). Choose a .wav file.</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Эфир</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Позывные</source>
        <translation>Callsigns</translation>
    </message>
    <message>
        <source>Курс</source>
        <translation>Course</translation>
    </message>
</context>
<context>
    <name>TextFileCommands</name>
    <message>
        <source>В файле «%1» есть знаки, которых нет в кодировке Windows-1251: текст открыт без них. Пропущено знаков: %2.</source>
        <translation>The file “%1” has characters that Windows-1251 lacks: the text was opened without them. Characters left out: %2.</translation>
    </message>
    <message>
        <source>Имя «%1» содержит знак * или ?: это шаблон, а не имя файла. Сохраните текст под другим именем.</source>
        <translation>The name “%1” holds * or ?: that is a pattern, not a file name. Save the text under another name.</translation>
    </message>
</context>
<context>
    <name>TextOptionsPage</name>
    <message>
        <source>Формировать заголовок текста</source>
        <translation>Send a header before the text</translation>
    </message>
    <message>
        <source>стандартный (VVV=)</source>
        <translation>standard (VVV=)</translation>
    </message>
    <message>
        <source>Другой заголовок</source>
        <translation>Other header</translation>
    </message>
    <message>
        <source>Формировать окончание текста</source>
        <translation>Send an ending after the text</translation>
    </message>
    <message>
        <source>стандартный (AR)</source>
        <translation>standard (AR)</translation>
    </message>
    <message>
        <source>Другое окончание</source>
        <translation>Other ending</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>Внутренняя ошибка программы. Сохраните текст и перезапустите программу; если ошибка повторится, сообщите о ней разработчикам.</source>
        <translation>An internal error of the program. Save your text and restart the program; if the error comes back, tell the developers.</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::BandPage</name>
    <message>
        <source>Чистый приём</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Слабый сигнал</source>
        <translation>Weak signal</translation>
    </message>
    <message>
        <source>Вечер на 40 м</source>
        <translation>Evening on 40 m</translation>
    </message>
    <message>
        <source>Соревнование</source>
        <translation>Contest</translation>
    </message>
    <message>
        <source>Условия:</source>
        <translation>Conditions:</translation>
    </message>
    <message>
        <source>Шум: сигнал/шум, дБ</source>
        <translation>Noise: signal to noise, dB</translation>
    </message>
    <message>
        <source>Фильтр приёмника, Гц</source>
        <translation>Receiver filter, Hz</translation>
    </message>
    <message>
        <source>Замирания: частота, Гц</source>
        <translation>Fading: rate, Hz</translation>
    </message>
    <message>
        <source>глубина, дБ</source>
        <translation>depth, dB</translation>
    </message>
    <message>
        <source>правильная синусоида</source>
        <translation>a regular sine</translation>
    </message>
    <message>
        <source>Флаттер, Гц</source>
        <translation>Flutter, Hz</translation>
    </message>
    <message>
        <source>Атмосферные помехи: в секунду</source>
        <translation>Static: crashes a second</translation>
    </message>
    <message>
        <source>уровень, дБ</source>
        <translation>level, dB</translation>
    </message>
    <message>
        <source>Другие станции:</source>
        <translation>Other stations:</translation>
    </message>
    <message>
        <source>Сдвиг, Гц</source>
        <translation>Offset, Hz</translation>
    </message>
    <message>
        <source>Уровень, дБ</source>
        <translation>Level, dB</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Зовёт</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Прослушать</source>
        <translation>Listen</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::CallsignsPage</name>
    <message>
        <source>Европа</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Россия</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>Принятый позывной</source>
        <translation>Call received</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Передан</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Принят</source>
        <translation>Typed</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Начальная скорость</source>
        <translation>Start speed</translation>
    </message>
    <message>
        <source>Шаг скорости</source>
        <translation>Speed step</translation>
    </message>
    <message>
        <source>Пустое поле: позывной %1 засчитан как пропуск.</source>
        <translation>Empty field: the call %1 counts as a miss.</translation>
    </message>
    <message>
        <source>Очки: %1. Наибольшая скорость: %2.</source>
        <translation>Points: %1. Top speed: %2.</translation>
    </message>
    <message>
        <source>Остановлено. Очки: %1. Наибольшая скорость: %2.</source>
        <translation>Stopped. Points: %1. Top speed: %2.</translation>
    </message>
    <message>
        <source>Позывной %1 из %2, скорость %3</source>
        <translation>Call %1 of %2, speed %3</translation>
    </message>
    <message>
        <source>«Начать» передаёт 50 позывных; наберите каждый и нажмите Enter.</source>
        <translation>“Start” sends 50 calls; type each and press Enter.</translation>
    </message>
    <message>
        <source>пропуск</source>
        <translation>miss</translation>
    </message>
    <message>
        <source>%1 (ошибка)</source>
        <translation>%1 (wrong)</translation>
    </message>
    <message>
        <source>%1 (F6)</source>
        <translation>%1 (F6)</translation>
    </message>
    <message>
        <source>Лестница</source>
        <translation>Ladder</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>весь мир</source>
        <translation>all the world</translation>
    </message>
    <message>
        <source>Откуда позывные</source>
        <translation>Where the calls come from</translation>
    </message>
    <message>
        <source>с /P, /M, /QRP</source>
        <translation>with /P, /M, /QRP</translation>
    </message>
    <message>
        <source>из списка</source>
        <translation>from the list</translation>
    </message>
    <message>
        <source>Список...</source>
        <translation>List...</translation>
    </message>
    <message>
        <source>Открыть список позывных</source>
        <translation>Open a list of calls</translation>
    </message>
    <message>
        <source>&amp;Начать</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>С&amp;топ</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Скор.</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Переданные и принятые позывные</source>
        <translation>Calls sent and typed</translation>
    </message>
    <message>
        <source>Очки: скорость² × (длина − 2 × ошибки) / 1000, после F6 — половина.</source>
        <translation>Points: speed² × (length − 2 × errors) / 1000, half after F6.</translation>
    </message>
    <message>
        <source>из списка (%1)</source>
        <translation>from the list (%1)</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::CompetitionPage</name>
    <message>
        <source>Параметры соревнования</source>
        <translation>Competition settings</translation>
    </message>
    <message>
        <source>Начальная скорость</source>
        <translation>Start speed</translation>
    </message>
    <message>
        <source>Конечная скорость</source>
        <translation>End speed</translation>
    </message>
    <message>
        <source>Тренировочный текст</source>
        <translation>Training text</translation>
    </message>
    <message>
        <source>формировать</source>
        <translation>send first</translation>
    </message>
    <message>
        <source>Выдать тренировочный текст перед первым контрольным</source>
        <translation>Send a training text before the first contest text</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Стоп</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Формировать протокол соревнования</source>
        <translation>Keep a protocol of the competition</translation>
    </message>
    <message>
        <source>Текущее состояние:</source>
        <translation>Current state:</translation>
    </message>
    <message>
        <source>Идет тренировочный текст со скоростью %1</source>
        <translation>Training text at speed %1</translation>
    </message>
    <message>
        <source>Идет текст со скоростью %1</source>
        <translation>Text at speed %1</translation>
    </message>
    <message>
        <source>Соревнования завершены</source>
        <translation>Competition finished</translation>
    </message>
    <message>
        <source>Соревнования остановлены</source>
        <translation>Competition stopped</translation>
    </message>
    <message>
        <source>Ход текста соревнования</source>
        <translation>Competition text progress</translation>
    </message>
    <message>
        <source>Идет пауза перед первым текстом %1 с</source>
        <translation>Pause before the first text: %1 s</translation>
    </message>
    <message>
        <source>Идет пауза перед текстом %1 с</source>
        <translation>Pause before the next text: %1 s</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::CompetitionScoreText</name>
    <message>
        <source>Наибольшая сданная скорость: %1 зн/мин</source>
        <translation>Highest speed passed: %1 cpm</translation>
    </message>
    <message>
        <source>Ни одна скорость не сдана</source>
        <translation>No speed passed</translation>
    </message>
    <message>
        <source>%1 зн/мин (тренировочный): </source>
        <translation>%1 cpm (training): </translation>
    </message>
    <message>
        <source>%1 зн/мин: </source>
        <translation>%1 cpm: </translation>
    </message>
    <message>
        <source>ошибок %1</source>
        <translation>%1 errors</translation>
    </message>
    <message>
        <source>не принят</source>
        <translation>not received</translation>
    </message>
    <message>
        <source> — сдан</source>
        <translation> — passed</translation>
    </message>
    <message>
        <source> — не сдан</source>
        <translation> — not passed</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::CourseChart</name>
    <message>
        <source>Курс: точность попыток и пройденные уроки</source>
        <translation>Course: accuracy of the attempts and lessons passed</translation>
    </message>
    <message>
        <source>% верно</source>
        <translation>% right</translation>
    </message>
    <message>
        <source>урок</source>
        <translation>lesson</translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>90 %</source>
        <translation>90 %</translation>
    </message>
    <message>
        <source>Пройдено уроков</source>
        <translation>Lessons passed</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::CoursePage</name>
    <message>
        <source>Начать урок</source>
        <translation>Start lesson</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Следующий урок</source>
        <translation>Next lesson</translation>
    </message>
    <message>
        <source>Латиница, 40 знаков</source>
        <translation>Latin, 40 symbols</translation>
    </message>
    <message>
        <source>Латиница, 41 знак</source>
        <translation>Latin, 41 symbols</translation>
    </message>
    <message>
        <source>Кириллица</source>
        <translation>Cyrillic</translation>
    </message>
    <message>
        <source>Цифры и знаки</source>
        <translation>Figures and signs</translation>
    </message>
    <message>
        <source>Лестница</source>
        <translation>Ladder</translation>
    </message>
    <message>
        <source>Урок</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Принятый текст</source>
        <translation>Received text</translation>
    </message>
    <message>
        <source>Лестница:</source>
        <translation>Ladder:</translation>
    </message>
    <message>
        <source>Урок:</source>
        <translation>Lesson:</translation>
    </message>
    <message>
        <source>Минут:</source>
        <translation>Minutes:</translation>
    </message>
    <message>
        <source>Сначала начните урок.</source>
        <translation>Start the lesson first.</translation>
    </message>
    <message>
        <source>Поле приёма пусто: введите то, что услышали.</source>
        <translation>The received field is empty: type what you heard.</translation>
    </message>
    <message>
        <source>Урок пройден (%1 %) — лестница пройдена до конца</source>
        <translation>Lesson passed (%1 %) — the ladder is complete</translation>
    </message>
    <message>
        <source>Урок пройден — следующий урок: %1 (%2 %)</source>
        <translation>Lesson passed — next lesson: %1 (%2 %)</translation>
    </message>
    <message>
        <source>Урок не пройден (%1 %). Ошибки в знаках: %2</source>
        <translation>Lesson not passed (%1 %). Symbols with errors: %2</translation>
    </message>
    <message>
        <source>Минут</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Знаки:</source>
        <translation>Symbols:</translation>
    </message>
    <message>
        <source>Прогресс</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::FileDialogs</name>
    <message>
        <source>Текстовые документы (*.txt *.TXT)</source>
        <translation>Text documents (*.txt *.TXT)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Звуковые файлы (*.wav *.WAV)</source>
        <translation>Sound files (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv *.CSV)</source>
        <translation>CSV tables (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>байт</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>КиБ</source>
        <translation>KiB</translation>
    </message>
    <message>
        <source>МиБ</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>ГиБ</source>
        <translation>GiB</translation>
    </message>
    <message>
        <source>ТиБ</source>
        <translation>TiB</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::IndicatorBoard</name>
    <message>
        <source>Пауза не действует: промежутки растянуты до скорости Фарнсворта %1 зн/мин</source>
        <translation>The pause does not apply: the gaps are stretched to the Farnsworth speed of %1 cpm</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::IndicatorCell</name>
    <message>
        <source>%1: больше</source>
        <translation>%1: more</translation>
    </message>
    <message>
        <source>%1: меньше</source>
        <translation>%1: less</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::IndicatorCode</name>
    <message>
        <source>Л</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Р</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Ц</source>
        <translation>D</translation>
    </message>
    <message>
        <source>ЦУ</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>ЛЦ</source>
        <translation>LD</translation>
    </message>
    <message>
        <source>СМ</source>
        <translation>MX</translation>
    </message>
    <message>
        <source>ТЧ</source>
        <translation>N1</translation>
    </message>
    <message>
        <source>ТР</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>ПТ</source>
        <translation>N3</translation>
    </message>
    <message>
        <source>СЛ</source>
        <translation>N4</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::IndicatorLayout</name>
    <message>
        <source>Тип текста</source>
        <translation>Text type</translation>
    </message>
    <message>
        <source>Номер, первая цифра</source>
        <translation>Number, first digit</translation>
    </message>
    <message>
        <source>Номер, вторая цифра</source>
        <translation>Number, second digit</translation>
    </message>
    <message>
        <source>Номер, третья цифра</source>
        <translation>Number, third digit</translation>
    </message>
    <message>
        <source>Номер, четвёртая цифра</source>
        <translation>Number, fourth digit</translation>
    </message>
    <message>
        <source>Скорость, сотни</source>
        <translation>Speed, hundreds</translation>
    </message>
    <message>
        <source>Скорость, десятки</source>
        <translation>Speed, tens</translation>
    </message>
    <message>
        <source>Скорость, единицы</source>
        <translation>Speed, units</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Тип помехи</source>
        <translation>Noise type</translation>
    </message>
    <message>
        <source>Групп, сотни</source>
        <translation>Groups, hundreds</translation>
    </message>
    <message>
        <source>Групп, десятки</source>
        <translation>Groups, tens</translation>
    </message>
    <message>
        <source>Групп, единицы</source>
        <translation>Groups, units</translation>
    </message>
    <message>
        <source>Знаков в группе</source>
        <translation>Characters per group</translation>
    </message>
    <message>
        <source>Канал</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Банк</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Начальная скорость, сотни</source>
        <translation>Start speed, hundreds</translation>
    </message>
    <message>
        <source>Начальная скорость, десятки</source>
        <translation>Start speed, tens</translation>
    </message>
    <message>
        <source>Начальная скорость, единицы</source>
        <translation>Start speed, units</translation>
    </message>
    <message>
        <source>Конечная скорость, сотни</source>
        <translation>End speed, hundreds</translation>
    </message>
    <message>
        <source>Конечная скорость, десятки</source>
        <translation>End speed, tens</translation>
    </message>
    <message>
        <source>Конечная скорость, единицы</source>
        <translation>End speed, units</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::InstrumentName</name>
    <message>
        <source>Акустический рояль</source>
        <translation>Acoustic Grand Piano</translation>
    </message>
    <message>
        <source>Яркий рояль</source>
        <translation>Bright Acoustic Piano</translation>
    </message>
    <message>
        <source>Электророяль</source>
        <translation>Electric Grand Piano</translation>
    </message>
    <message>
        <source>Расстроенное пианино</source>
        <translation>Honky-tonk Piano</translation>
    </message>
    <message>
        <source>Электропиано 1</source>
        <translation>Electric Piano 1</translation>
    </message>
    <message>
        <source>Электропиано 2</source>
        <translation>Electric Piano 2</translation>
    </message>
    <message>
        <source>Клавесин</source>
        <translation>Harpsichord</translation>
    </message>
    <message>
        <source>Клавинет</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Челеста</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Колокольчики</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Музыкальная шкатулка</source>
        <translation>Music Box</translation>
    </message>
    <message>
        <source>Вибрафон</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Маримба</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Ксилофон</source>
        <translation>Xylophone</translation>
    </message>
    <message>
        <source>Трубчатые колокола</source>
        <translation>Tubular Bells</translation>
    </message>
    <message>
        <source>Цимбалы</source>
        <translation>Dulcimer</translation>
    </message>
    <message>
        <source>Электроорган</source>
        <translation>Drawbar Organ</translation>
    </message>
    <message>
        <source>Перкуссионный орган</source>
        <translation>Percussive Organ</translation>
    </message>
    <message>
        <source>Рок-орган</source>
        <translation>Rock Organ</translation>
    </message>
    <message>
        <source>Церковный орган</source>
        <translation>Church Organ</translation>
    </message>
    <message>
        <source>Фисгармония</source>
        <translation>Reed Organ</translation>
    </message>
    <message>
        <source>Аккордеон</source>
        <translation>Accordion</translation>
    </message>
    <message>
        <source>Губная гармоника</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Бандонеон</source>
        <translation>Tango Accordion</translation>
    </message>
    <message>
        <source>Гитара (нейлон)</source>
        <translation>Acoustic Guitar (nylon)</translation>
    </message>
    <message>
        <source>Гитара (сталь)</source>
        <translation>Acoustic Guitar (steel)</translation>
    </message>
    <message>
        <source>Электрогитара (джаз)</source>
        <translation>Electric Guitar (jazz)</translation>
    </message>
    <message>
        <source>Электрогитара (чистая)</source>
        <translation>Electric Guitar (clean)</translation>
    </message>
    <message>
        <source>Электрогитара (глушёная)</source>
        <translation>Electric Guitar (muted)</translation>
    </message>
    <message>
        <source>Перегруженная гитара</source>
        <translation>Overdriven Guitar</translation>
    </message>
    <message>
        <source>Гитара с дисторшном</source>
        <translation>Distortion Guitar</translation>
    </message>
    <message>
        <source>Гитарные флажолеты</source>
        <translation>Guitar Harmonics</translation>
    </message>
    <message>
        <source>Акустический бас</source>
        <translation>Acoustic Bass</translation>
    </message>
    <message>
        <source>Бас-гитара (пальцы)</source>
        <translation>Electric Bass (finger)</translation>
    </message>
    <message>
        <source>Бас-гитара (медиатор)</source>
        <translation>Electric Bass (pick)</translation>
    </message>
    <message>
        <source>Безладовый бас</source>
        <translation>Fretless Bass</translation>
    </message>
    <message>
        <source>Слэп-бас 1</source>
        <translation>Slap Bass 1</translation>
    </message>
    <message>
        <source>Слэп-бас 2</source>
        <translation>Slap Bass 2</translation>
    </message>
    <message>
        <source>Синт-бас 1</source>
        <translation>Synth Bass 1</translation>
    </message>
    <message>
        <source>Синт-бас 2</source>
        <translation>Synth Bass 2</translation>
    </message>
    <message>
        <source>Скрипка</source>
        <translation>Violin</translation>
    </message>
    <message>
        <source>Альт</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Виолончель</source>
        <translation>Cello</translation>
    </message>
    <message>
        <source>Контрабас</source>
        <translation>Contrabass</translation>
    </message>
    <message>
        <source>Струнные тремоло</source>
        <translation>Tremolo Strings</translation>
    </message>
    <message>
        <source>Струнные пиццикато</source>
        <translation>Pizzicato Strings</translation>
    </message>
    <message>
        <source>Арфа</source>
        <translation>Orchestral Harp</translation>
    </message>
    <message>
        <source>Литавры</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>Струнный ансамбль 1</source>
        <translation>String Ensemble 1</translation>
    </message>
    <message>
        <source>Струнный ансамбль 2</source>
        <translation>String Ensemble 2</translation>
    </message>
    <message>
        <source>Синт-струнные 1</source>
        <translation>Synth Strings 1</translation>
    </message>
    <message>
        <source>Синт-струнные 2</source>
        <translation>Synth Strings 2</translation>
    </message>
    <message>
        <source>Хор «а»</source>
        <translation>Choir Aahs</translation>
    </message>
    <message>
        <source>Голос «у»</source>
        <translation>Voice Oohs</translation>
    </message>
    <message>
        <source>Синт-голос</source>
        <translation>Synth Voice</translation>
    </message>
    <message>
        <source>Оркестровый удар</source>
        <translation>Orchestra Hit</translation>
    </message>
    <message>
        <source>Труба</source>
        <translation>Trumpet</translation>
    </message>
    <message>
        <source>Тромбон</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Туба</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Труба с сурдиной</source>
        <translation>Muted Trumpet</translation>
    </message>
    <message>
        <source>Валторна</source>
        <translation>French Horn</translation>
    </message>
    <message>
        <source>Медные духовые</source>
        <translation>Brass Section</translation>
    </message>
    <message>
        <source>Синт-медные 1</source>
        <translation>Synth Brass 1</translation>
    </message>
    <message>
        <source>Синт-медные 2</source>
        <translation>Synth Brass 2</translation>
    </message>
    <message>
        <source>Сопрано-саксофон</source>
        <translation>Soprano Sax</translation>
    </message>
    <message>
        <source>Альт-саксофон</source>
        <translation>Alto Sax</translation>
    </message>
    <message>
        <source>Тенор-саксофон</source>
        <translation>Tenor Sax</translation>
    </message>
    <message>
        <source>Баритон-саксофон</source>
        <translation>Baritone Sax</translation>
    </message>
    <message>
        <source>Гобой</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>Английский рожок</source>
        <translation>English Horn</translation>
    </message>
    <message>
        <source>Фагот</source>
        <translation>Bassoon</translation>
    </message>
    <message>
        <source>Кларнет</source>
        <translation>Clarinet</translation>
    </message>
    <message>
        <source>Пикколо</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Флейта</source>
        <translation>Flute</translation>
    </message>
    <message>
        <source>Блокфлейта</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Пан-флейта</source>
        <translation>Pan Flute</translation>
    </message>
    <message>
        <source>Бутылка</source>
        <translation>Blown Bottle</translation>
    </message>
    <message>
        <source>Сякухати</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Свист</source>
        <translation>Whistle</translation>
    </message>
    <message>
        <source>Окарина</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Соло 1 (меандр)</source>
        <translation>Lead 1 (square)</translation>
    </message>
    <message>
        <source>Соло 2 (пила)</source>
        <translation>Lead 2 (sawtooth)</translation>
    </message>
    <message>
        <source>Соло 3 (каллиопа)</source>
        <translation>Lead 3 (calliope)</translation>
    </message>
    <message>
        <source>Соло 4 (чифф)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>Соло 5 (чаранго)</source>
        <translation>Lead 5 (charang)</translation>
    </message>
    <message>
        <source>Соло 6 (голос)</source>
        <translation>Lead 6 (voice)</translation>
    </message>
    <message>
        <source>Соло 7 (квинты)</source>
        <translation>Lead 7 (fifths)</translation>
    </message>
    <message>
        <source>Соло 8 (бас и соло)</source>
        <translation>Lead 8 (bass + lead)</translation>
    </message>
    <message>
        <source>Фон 1 (нью-эйдж)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Фон 2 (тёплый)</source>
        <translation>Pad 2 (warm)</translation>
    </message>
    <message>
        <source>Фон 3 (полисинт)</source>
        <translation>Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>Фон 4 (хор)</source>
        <translation>Pad 4 (choir)</translation>
    </message>
    <message>
        <source>Фон 5 (смычковый)</source>
        <translation>Pad 5 (bowed)</translation>
    </message>
    <message>
        <source>Фон 6 (металлический)</source>
        <translation>Pad 6 (metallic)</translation>
    </message>
    <message>
        <source>Фон 7 (ореол)</source>
        <translation>Pad 7 (halo)</translation>
    </message>
    <message>
        <source>Фон 8 (развёртка)</source>
        <translation>Pad 8 (sweep)</translation>
    </message>
    <message>
        <source>Эффект 1 (дождь)</source>
        <translation>FX 1 (rain)</translation>
    </message>
    <message>
        <source>Эффект 2 (саундтрек)</source>
        <translation>FX 2 (soundtrack)</translation>
    </message>
    <message>
        <source>Эффект 3 (кристалл)</source>
        <translation>FX 3 (crystal)</translation>
    </message>
    <message>
        <source>Эффект 4 (атмосфера)</source>
        <translation>FX 4 (atmosphere)</translation>
    </message>
    <message>
        <source>Эффект 5 (яркость)</source>
        <translation>FX 5 (brightness)</translation>
    </message>
    <message>
        <source>Эффект 6 (гоблины)</source>
        <translation>FX 6 (goblins)</translation>
    </message>
    <message>
        <source>Эффект 7 (эхо)</source>
        <translation>FX 7 (echoes)</translation>
    </message>
    <message>
        <source>Эффект 8 (фантастика)</source>
        <translation>FX 8 (sci-fi)</translation>
    </message>
    <message>
        <source>Ситар</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Банджо</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Сямисэн</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Кото</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Калимба</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Волынка</source>
        <translation>Bagpipe</translation>
    </message>
    <message>
        <source>Фидл</source>
        <translation>Fiddle</translation>
    </message>
    <message>
        <source>Шехнай</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Колокольчик</source>
        <translation>Tinkle Bell</translation>
    </message>
    <message>
        <source>Агого</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Стилдрам</source>
        <translation>Steel Drums</translation>
    </message>
    <message>
        <source>Вуд-блок</source>
        <translation>Woodblock</translation>
    </message>
    <message>
        <source>Тайко</source>
        <translation>Taiko Drum</translation>
    </message>
    <message>
        <source>Мелодический том</source>
        <translation>Melodic Tom</translation>
    </message>
    <message>
        <source>Синт-барабан</source>
        <translation>Synth Drum</translation>
    </message>
    <message>
        <source>Обратная тарелка</source>
        <translation>Reverse Cymbal</translation>
    </message>
    <message>
        <source>Шум ладов гитары</source>
        <translation>Guitar Fret Noise</translation>
    </message>
    <message>
        <source>Шум дыхания</source>
        <translation>Breath Noise</translation>
    </message>
    <message>
        <source>Морской прибой</source>
        <translation>Seashore</translation>
    </message>
    <message>
        <source>Щебет птиц</source>
        <translation>Bird Tweet</translation>
    </message>
    <message>
        <source>Телефонный звонок</source>
        <translation>Telephone Ring</translation>
    </message>
    <message>
        <source>Вертолёт</source>
        <translation>Helicopter</translation>
    </message>
    <message>
        <source>Аплодисменты</source>
        <translation>Applause</translation>
    </message>
    <message>
        <source>Выстрел</source>
        <translation>Gunshot</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::NoteName</name>
    <message>
        <source>До</source>
        <translation>C</translation>
    </message>
    <message>
        <source>До♯</source>
        <translation>C♯</translation>
    </message>
    <message>
        <source>Ре</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Ре♯</source>
        <translation>D♯</translation>
    </message>
    <message>
        <source>Ми</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Фа</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Фа♯</source>
        <translation>F♯</translation>
    </message>
    <message>
        <source>Соль</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Соль♯</source>
        <translation>G♯</translation>
    </message>
    <message>
        <source>Ля</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ля♯</source>
        <translation>A♯</translation>
    </message>
    <message>
        <source>Си</source>
        <translation>B</translation>
    </message>
    <message>
        <source>%1%2, %3 Гц</source>
        <translation>%1%2, %3 Hz</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::PanelPage</name>
    <message>
        <source>Основной текст</source>
        <translation>Main text</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Индикатор типа текста</source>
        <translation>Text type indicator</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Стоп</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Помеха</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Групп</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Зн / Гр</source>
        <translation>Ch/Gr</translation>
    </message>
    <message>
        <source>Ход передачи</source>
        <translation>Transmission progress</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::ProgressChart</name>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Среднее за %1</source>
        <translation>Mean of the last %1</translation>
    </message>
    <message>
        <source>Соревнование</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source>зн/мин</source>
        <translation>cpm</translation>
    </message>
    <message>
        <source>% верно</source>
        <translation>% right</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::ProtocolPage</name>
    <message>
        <source>Протокол соревнования</source>
        <translation>Competition protocol</translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation>Sa&amp;ve</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::ReceptionPage</name>
    <message>
        <source>Поле ввода текста при приеме</source>
        <translation>Type what you receive here</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Стоп</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Очистить поле ввода</source>
        <translation>Clear what you typed</translation>
    </message>
    <message>
        <source>Протокол проверки</source>
        <translation>Check report</translation>
    </message>
    <message>
        <source>Про&amp;верить</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>По в&amp;ыравниванию</source>
        <translation>A&amp;ligned</translation>
    </message>
    <message>
        <source>Показать протокол по выравниванию оценки: после пропущенного или лишнего знака отмечен только он сам</source>
        <translation>Show the report along the score&apos;s alignment: after a dropped or inserted symbol only that symbol is marked</translation>
    </message>
    <message>
        <source>Записать ещё раз</source>
        <translation>Record again</translation>
    </message>
    <message>
        <source>Не записано: %1</source>
        <translation>Not recorded: %1</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::ScoreCaption</name>
    <message>
        <source>,</source>
        <comment>the decimal sign of a percentage</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>не более %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>Ошибок: %1 из %2 (%3 %)</source>
        <translation>Errors: %1 of %2 (%3 %)</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::SettingsPage</name>
    <message>
        <source>Тон</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Канал</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Банк</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Система скорости</source>
        <translation>Speed system</translation>
    </message>
    <message>
        <source>Знаков в минуту</source>
        <translation>Chars per minute</translation>
    </message>
    <message>
        <source>Файлы помехи</source>
        <translation>Noise files</translation>
    </message>
    <message>
        <source>Файл помехи %1</source>
        <translation>Noise file %1</translation>
    </message>
    <message>
        <source>Выбрать файл помехи %1</source>
        <translation>Choose noise file %1</translation>
    </message>
    <message>
        <source>Громкость текста</source>
        <translation>Text volume</translation>
    </message>
    <message>
        <source>Громкость помехи</source>
        <translation>Noise volume</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::StatisticsPage</name>
    <message>
        <source>Прогресс</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Слабые знаки</source>
        <translation>Weak symbols</translation>
    </message>
    <message>
        <source>Соревнование</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source>Тип текста</source>
        <translation>Text type</translation>
    </message>
    <message>
        <source>Все тексты</source>
        <translation>All texts</translation>
    </message>
    <message>
        <source>Латиница</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Кириллица</source>
        <translation>Cyrillic</translation>
    </message>
    <message>
        <source>Цифры</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>Цифры, 0 как Т</source>
        <translation>Digits, 0 as T</translation>
    </message>
    <message>
        <source>Латиница и цифры</source>
        <translation>Latin and digits</translation>
    </message>
    <message>
        <source>Латиница, цифры и знаки</source>
        <translation>Latin, digits and signs</translation>
    </message>
    <message>
        <source>Свой текст</source>
        <translation>Own text</translation>
    </message>
    <message>
        <source>Соревнования</source>
        <translation>Competitions</translation>
    </message>
    <message>
        <source>Показать лучшую сданную скорость соревнований</source>
        <translation>Show the best speed passed in competitions</translation>
    </message>
    <message>
        <source>Экспорт CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>История пуста. Каждая проверка на странице «Прием» ставит здесь точку: скорость передачи и долю верно принятых знаков.</source>
        <translation>The history is empty. Every check on the Reception page puts a point here: the speed sent and the share of symbols received right.</translation>
    </message>
    <message>
        <source>Тренировать слабые</source>
        <translation>Train weak ones</translation>
    </message>
    <message>
        <source>Принятые тексты соревнования</source>
        <translation>Texts received in the competition</translation>
    </message>
    <message>
        <source>Принятые тексты, по абзацу на текст, через пустую строку</source>
        <translation>The received texts, one paragraph a text, a blank line between</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Оценить соревнование</source>
        <translation>Score the competition</translation>
    </message>
    <message>
        <source>Оценка соревнования</source>
        <translation>Competition score</translation>
    </message>
    <message>
        <source>зн/мин</source>
        <translation>cpm</translation>
    </message>
    <message>
        <source>% верно</source>
        <translation>% right</translation>
    </message>
    <message>
        <source>Соревнование ещё не проводилось: запустите его на странице «Соревнование».</source>
        <translation>No competition has run yet: start one on the Competition page.</translation>
    </message>
    <message>
        <source>%1, среднее за день</source>
        <translation>%1, mean of the day</translation>
    </message>
    <message>
        <source>, %1 № %2</source>
        <translation>, %1 No. %2</translation>
    </message>
    <message>
        <source>, свой текст</source>
        <translation>, own text</translation>
    </message>
    <message>
        <source>%1: %2 зн/мин, ошибок %3 из %4 (%5 %)%6</source>
        <translation>%1: %2 cpm, %3 errors of %4 (%5 %)%6</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>За сутки</source>
        <translation>Last day</translation>
    </message>
    <message>
        <source>За неделю</source>
        <translation>Last week</translation>
    </message>
    <message>
        <source>За месяц</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>За всё время</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Показать проверки таблицей вместо графика</source>
        <translation>Show the checks as a table instead of the chart</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Прогресс: точность вверху, скорость внизу</source>
        <translation>Progress: accuracy above, speed below</translation>
    </message>
    <message>
        <source>Проверки</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ошибок</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Ошибки знака по неделям</source>
        <translation>Errors of the symbol by week</translation>
    </message>
    <message>
        <source>Передать смешанную тренировку: слабые знаки — около половины знаков текста</source>
        <translation>Send a mixed drill: the weak symbols make about half of the text</translation>
    </message>
    <message>
        <source>Проверок больше %1: показано среднее каждого дня</source>
        <translation>More than %1 checks: the mean of each day is shown</translation>
    </message>
    <message>
        <source>%1, среднее</source>
        <translation>%1, mean</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>«%1»: ошибки по неделям</source>
        <translation>“%1”: errors by week</translation>
    </message>
    <message>
        <source>неделя с %1: %2 %</source>
        <translation>week from %1: %2 %</translation>
    </message>
    <message>
        <source>Слабых знаков пока нет: знак попадает в список, когда за последние %1 дней он передан не менее %2 раз и хоть раз принят неверно или пропущен.</source>
        <translation>No weak symbols yet: a symbol joins the list when it was sent at least %2 times in the last %1 days and was received wrong or dropped at least once.</translation>
    </message>
    <message>
        <source>%1 — ошибок %2 из %3</source>
        <translation>%1 — %2 errors of %3</translation>
    </message>
    <message>
        <source>Последняя тренировка: %1.</source>
        <translation>Last drill: %1.</translation>
    </message>
    <message>
        <source>Следующий Пуск передаёт смешанную тренировку: %1 — около половины знаков.</source>
        <translation>The next Start sends a mixed drill: %1 make about half of the symbols.</translation>
    </message>
    <message>
        <source>, тренировка слабых знаков</source>
        <translation>, weak-symbol drill</translation>
    </message>
    <message>
        <source>Остановленные</source>
        <translation>Stopped texts</translation>
    </message>
    <message>
        <source>Показать и тексты, остановленные до конца</source>
        <translation>Show the texts stopped before their end too</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::TextOptionsPage</name>
    <message>
        <source>другой</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Заголовок и окончание</source>
        <translation>Header and ending</translation>
    </message>
    <message>
        <source>Набор символов</source>
        <translation>Symbol set</translation>
    </message>
    <message>
        <source>все символы</source>
        <translation>all symbols</translation>
    </message>
    <message>
        <source>только указанные</source>
        <translation>only these</translation>
    </message>
    <message>
        <source>Автоматический текст</source>
        <translation>Automatic text</translation>
    </message>
    <message>
        <source>группы</source>
        <translation>groups</translation>
    </message>
    <message>
        <source>английские слова</source>
        <translation>English words</translation>
    </message>
    <message>
        <source>русские слова</source>
        <translation>Russian words</translation>
    </message>
    <message>
        <source>сокращения и Q-коды</source>
        <translation>abbreviations and Q-codes</translation>
    </message>
    <message>
        <source>связь по-английски</source>
        <translation>a contact in English</translation>
    </message>
    <message>
        <source>связь по-русски</source>
        <translation>a contact in Russian</translation>
    </message>
    <message>
        <source>по номеру текста, как группы; набор символов — только для групп</source>
        <translation>from the text number, as groups are; the symbol set applies to groups only</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::TextPage</name>
    <message>
        <source>Текст передачи</source>
        <translation>Text to send</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ручной</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>О&amp;чистить</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>Источник текста теперь «Ручной»: «Пуск» передаст открытый текст.</source>
        <translation>The text source is now “Manual”: “Start” sends the opened text.</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::WeakSymbolsView</name>
    <message>
        <source>Слабые знаки</source>
        <translation>Weak symbols</translation>
    </message>
    <message>
        <source>%1: %2 % ошибок</source>
        <translation>%1: %2 % errors</translation>
    </message>
    <message>
        <source>, %1 → %2 %3</source>
        <translation>, %1 → %2 %3</translation>
    </message>
</context>
</TS>
