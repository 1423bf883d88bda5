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
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Весь мир</source>
        <translation>All the world</translation>
    </message>
    <message>
        <source>Европа</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Россия</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>С переносными (/P, /M, /QRP)</source>
        <translation>With portable parts (/P, /M, /QRP)</translation>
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
        <source>Очки позывного: скорость² × (длина − 2 × ошибки) / 1000; после повтора (F6) — половина.</source>
        <translation>Points of a call: speed² × (length − 2 × errors) / 1000; half after a repeat (F6).</translation>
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
        <source>Позывные</source>
        <translation>Calls</translation>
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
        <source>Идет пауза перед первым текстом %1</source>
        <translation>Pause before the first text: %1</translation>
    </message>
    <message>
        <source>Идет пауза перед текстом %1</source>
        <translation>Pause before the next text: %1</translation>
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
        <source>Знаки урока:</source>
        <translation>Lesson symbols:</translation>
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
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
        <source>Прогресс: скорость и точность</source>
        <translation>Progress: speed and accuracy</translation>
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
        <source>Внести восемь самых слабых знаков в набор символов «Опции текста»</source>
        <translation>Put the eight weakest symbols into the symbol set of Text options</translation>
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
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Слабых знаков пока нет: нужны проверки за последние 30 дней.</source>
        <translation>No weak symbols yet: they come from the checks of the last 30 days.</translation>
    </message>
    <message>
        <source>Набор символов «Опции текста»: %1, выбрано «только указанные». Следующий автоматический текст — из них.</source>
        <translation>Symbol set of Text options: %1, “only these” chosen. The next automatic text is drawn from them.</translation>
    </message>
    <message>
        <source>Соревнование ещё не проводилось: запустите его на странице «Соревнование».</source>
        <translation>No competition has run yet: start one on the Competition page.</translation>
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
    <message>
        <source>Наибольшая сданная скорость: %1 зн/мин</source>
        <translation>Highest speed passed: %1 cpm</translation>
    </message>
    <message>
        <source>Ни одна скорость не сдана</source>
        <translation>No speed passed</translation>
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
</context>
<context>
    <name>zorvik::ui::ToneSlider</name>
    <message>
        <source>%1, %2 Гц</source>
        <translation>%1, %2 Hz</translation>
    </message>
</context>
<context>
    <name>zorvik::ui::WeakSymbolsView</name>
    <message>
        <source>Слабые знаки</source>
        <translation>Weak symbols</translation>
    </message>
    <message>
        <source>%1 → %2: %3</source>
        <translation>%1 → %2: %3</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
</TS>
