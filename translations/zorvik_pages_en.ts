<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
</TS>
