<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Russian for the texts of Qt's own file dialog that Qt's Russian
     translation (qtbase_ru) lacks in this Qt version. -->
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
</context>
</TS>
