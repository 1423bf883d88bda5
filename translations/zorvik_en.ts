<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>TMainForm</name>
    <message>
        <source>Панель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Текст    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Соревнование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Настройка </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прием</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опции текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>другой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Основной текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индикатор типа текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Стоп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помеха</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Групп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зн / Гр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст передачи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Авто</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ручной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;чистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры соревнования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная скорость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конечная скорость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тренировочный текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>формировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выдать тренировочный текст перед первым контрольным</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формировать протокол соревнования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущее состояние:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Банк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система скорости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Знаков в минуту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы помехи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл помехи %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать файл помехи %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле ввода текста при приеме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить поле ввода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Протокол проверки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Про&amp;верить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заголовок и окончание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формировать заголовок текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стандартный (VVV=)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другой заголовок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формировать окончание текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стандартный (AR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другое окончание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Набор символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>все символы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>только указанные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Протокол соревнования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле «%1» есть знаки, которых нет в кодировке Windows-1251: текст открыт без них. Пропущено знаков: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя «%1» содержит знак * или ?: это шаблон, а не имя файла. Сохраните текст под другим именем.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>Внутренняя ошибка программы. Сохраните текст и перезапустите программу; если ошибка повторится, сообщите о ней разработчикам.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvik::ui::CompetitionStatus</name>
    <message>
        <source>Идет тренировочный текст со скоростью %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идет пауза перед текстом %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идет пауза перед первым текстом %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идет текст со скоростью %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Соревнования завершены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Соревнования остановлены</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvik::ui::FileDialogs</name>
    <message>
        <source>Текстовые документы (*.txt *.TXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звуковые файлы (*.wav *.WAV)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvik::ui::IndicatorCell</name>
    <message>
        <source>%1: больше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: меньше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvik::ui::IndicatorCode</name>
    <message>
        <source>Л</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Р</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЦУ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЛЦ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ТЧ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ТР</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СЛ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvik::ui::IndicatorLayout</name>
    <message>
        <source>Тип текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер, первая цифра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер, вторая цифра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер, третья цифра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер, четвёртая цифра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость, сотни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость, десятки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость, единицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип помехи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Групп, сотни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Групп, десятки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Групп, единицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Знаков в группе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Банк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная скорость, сотни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная скорость, десятки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная скорость, единицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конечная скорость, сотни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конечная скорость, десятки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конечная скорость, единицы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvik::ui::ToneSlider</name>
    <message>
        <source>%1, %2 Гц</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
