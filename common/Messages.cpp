// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Messages.h"

#include "callsigns/CallList.h"
#include "common/TextFile.h"

namespace zorvik {

namespace {

// "text: detail" when there is a detail to add.
std::string WithDetail(std::string text, const std::string& detail)
{
    // An empty detail leaves the text without a dangling colon. The closing full stop is left to
    // the caller, since some messages go on after the detail and others end without one.
    if (!detail.empty())
        text += ": " + detail;
    return text;
}

// " (detail)" when there is a detail to add.
std::string InParentheses(const std::string& detail)
{
    // The leading space belongs to the result, so callers join it straight to the preceding word
    // and no stray space remains when the detail is empty.
    return detail.empty() ? std::string() : " (" + detail + ")";
}

// The limit as text, made once from the constant that sets it, so the number in both languages
// follows a change of that constant.
const std::string kLongest = std::to_string(kLongestText);

// Why the history cannot be read or written, for the kinds that name a
// reason, in both languages.
struct HistoryReason {
    // One row serves a failed read and a failed write, because the reason reads the same in both;
    // the sentence around it tells which of the two happened.
    ErrorKind reading;
    ErrorKind writing;
    const char* english;
    const char* russian;
};

// Each kind stands in one row only, so the order of rows does not matter. A new reason needs its
// row here and also its two case labels in both message functions; without the labels it would end
// as the unknown error.
constexpr HistoryReason kHistoryReasons[] = {
    {ErrorKind::HistoryUnreadableInUse, ErrorKind::HistoryUnwritableInUse,
     "it is in use by another window of the program", "файл занят другим окном программы"},
    {ErrorKind::HistoryUnreadableReadOnly, ErrorKind::HistoryUnwritableReadOnly, "the file is read-only",
     "файл доступен только для чтения"},
    {ErrorKind::HistoryUnreadableDiskFull, ErrorKind::HistoryUnwritableDiskFull, "the disk is full", "диск заполнен"},
    {ErrorKind::HistoryUnreadableCannotOpen, ErrorKind::HistoryUnwritableCannotOpen, "the file cannot be opened",
     "файл не открывается"},
};

// Nothing where the database's own words give the reason.
const HistoryReason* KnownHistoryReason(ErrorKind kind)
{
    // Either column may match: HistoryUnwritableDiskFull and HistoryUnreadableDiskFull both find
    // the row of the full disk.
    for (const HistoryReason& reason : kHistoryReasons)
        if (reason.reading == kind || reason.writing == kind)
            return &reason;
    // Reached by the general HistoryUnreadable and HistoryUnwritable, which have no row; the
    // callers then fall back on the detail they were given.
    return nullptr;
}

std::string EnglishHistoryReason(ErrorKind kind, const std::string& detail)
{
    // A row's wording replaces the detail, which is then not shown at all; the detail comes
    // through only for a kind without a row.
    const HistoryReason* known = KnownHistoryReason(kind);
    return known ? known->english : detail;
}

std::string RussianHistoryReason(ErrorKind kind, const std::string& detail)
{
    // The same choice as in English. A detail passed through for a kind without a row is not
    // translated, so it appears in whatever language it came in.
    const HistoryReason* known = KnownHistoryReason(kind);
    return known ? known->russian : detail;
}

} // namespace

// Picks one sentence by kind and sets `path` and `detail` into it. What the two strings must hold
// depends on the kind: `path` may be a list of places tried, and `detail` a reason, a keyword, a
// schema number or another path. Kinds that need neither ignore them. The wording for a kind has
// its counterpart in RussianMessage, so a new kind needs a case in both.
std::string EnglishMessage(ErrorKind kind, const std::string& path, const std::string& detail)
{
    // There is no default label, which lets a compiler that checks switches over enumerations
    // point out a kind without a case.
    switch (kind) {
    case ErrorKind::EmptyText:
        return "The text has no character that can be sent in Morse code; type letters, digits or signs.";
    case ErrorKind::NoSelectableSymbol:
        return "The symbol set has no symbol that can be generated; add letters, digits or . , ? / =.";
    case ErrorKind::InvalidParameter:
        // The full stop is added after the detail, so a detail should come without its own. An
        // empty one gives "A transmission setting is out of range."
        return WithDetail("A transmission setting is out of range", detail) + ".";
    case ErrorKind::FileRead:
        return WithDetail("Cannot read \"" + path + "\"", detail) + ". Check that the file exists and is readable.";
    case ErrorKind::FileWrite:
        return WithDetail("Cannot write \"" + path + "\"", detail) + ". Check the folder's permissions and free space.";
    case ErrorKind::NothingSent:
        return "Nothing to check: send a text first";
    case ErrorKind::NothingReceived:
        return "Type the text you received";
    case ErrorKind::TextTooLong:
        // An empty path means the text did not come from a file. With "a.txt" the sentence starts
        // 'Cannot read "a.txt": it holds', otherwise 'The text holds'. The parentheses are needed
        // because + binds tighter than the conditional.
        return (path.empty() ? "The text holds" : "Cannot read \"" + path + "\": it holds") + " more than " +
               kLongest + " characters, the most a text may have.";
    case ErrorKind::NoSoundFont:
        // Here `path` is shown as what was looked for, so it may name several places.
        return "No General MIDI SoundFont found (looked for " + path +
               "). Install the package timgm6mb-soundfont or name an .sf2 file.";
    case ErrorKind::SoundFontUnloadable:
        return "Cannot load the SoundFont \"" + path + "\". Check the file or install timgm6mb-soundfont.";
    case ErrorKind::SoundFontNotAFile:
        // The detail is a keyword to be compared and is never shown: "folder" and "fifo" have
        // their own words, and anything else, an empty string included, is called a device. The
        // Russian message tests the same keywords, so they must change together.
        return "The SoundFont \"" + path + "\" is " +
               (detail == "folder" ? "a folder" : detail == "fifo" ? "a FIFO" : "a device") +
               ", not a file. Name an .sf2 file.";
    case ErrorKind::SynthesiserFailed:
        return WithDetail("The synthesiser cannot start", detail) + ". Reinstall the package libfluidsynth3.";
    case ErrorKind::NoSoundDevice:
        return "No sound device or sound server (tried " + path +
               "). Start PulseAudio or PipeWire, or connect a sound card; "
               "to write the sound to a file instead, use the export command.";
    case ErrorKind::MissingFile:
        return "The file \"" + path + "\" does not exist. Check the path.";
    case ErrorKind::NotMidi:
        // A detail of "no header" gives '"a.mid" is not a MIDI file (no header). Choose a .mid
        // file.'; without one the full stop follows "file" directly.
        return "\"" + path + "\" is not a MIDI file" + InParentheses(detail) + ". Choose a .mid file.";
    case ErrorKind::NotAudio:
        return "\"" + path + "\" is not an audio file" + InParentheses(detail) + ". Choose a .wav file.";
    case ErrorKind::NoDeviceOpen:
        return "No device is open: open a file first.";
    case ErrorKind::SoundLost:
        return "The sound stopped: the connection to the sound server or device (" + path +
               ") was lost and the text was stopped. Check the sound server or headset and play again.";
    case ErrorKind::ExportFormat:
        return "Cannot write \"" + path + "\": unsupported format. Use .wav, .flac, .ogg or .mp3.";
    case ErrorKind::ExportWrite:
        return "Cannot write \"" + path + "\"" + InParentheses(detail) +
               ". Check the folder's permissions and free space.";
    case ErrorKind::SoundStageMissing:
        return "The sound part of zorvik-cli does not load (tried " + path + ")" + InParentheses(detail) +
               ". Reinstall the package zorvik.";
    case ErrorKind::HistoryUnreadable:
    case ErrorKind::HistoryUnreadableInUse:
    case ErrorKind::HistoryUnreadableReadOnly:
    case ErrorKind::HistoryUnreadableDiskFull:
    case ErrorKind::HistoryUnreadableCannotOpen:
        // For "h.db" and the in-use kind this gives "cannot read the history h.db: it is in use by
        // another window of the program". The general kind puts its detail after the colon, and
        // with an empty detail the colon goes too.
        return WithDetail("cannot read the history " + path, EnglishHistoryReason(kind, detail));
    case ErrorKind::HistoryUnwritable:
    case ErrorKind::HistoryUnwritableInUse:
    case ErrorKind::HistoryUnwritableReadOnly:
    case ErrorKind::HistoryUnwritableDiskFull:
    case ErrorKind::HistoryUnwritableCannotOpen:
        // The reassurance comes after the reason, so it is appended outside WithDetail and stays
        // even when there is no reason to show.
        return WithDetail("cannot write to the history " + path, EnglishHistoryReason(kind, detail)) +
               "; what it held is kept";
    case ErrorKind::HistoryNoFolder:
        return "cannot make the folder of the history " + path;
    case ErrorKind::HistoryTooNew:
        // The detail is the schema number alone, set inside the parentheses of the sentence; the
        // Russian wording leaves it out.
        return "the history " + path + " was written by a later version of the program (schema " + detail +
               "); it is left as it is";
    case ErrorKind::HistoryNotMovedAside:
        return "the history " + path + " is damaged and cannot be moved aside";
    case ErrorKind::HistoryMovedAside:
        // The detail is the place where the damaged file now lies, which the user needs to find it
        // again.
        return "the history " + path + " was damaged; it was moved to " + detail + " and a new one started";
    case ErrorKind::CallListBadLines:
        // The detail names the offending lines and ends the sentence, so it should carry no full
        // stop. The length limit comes from kLongestCall and follows it when it changes.
        return "These lines of the list of calls \"" + path + "\" hold no call (empty, longer than " +
               std::to_string(kLongestCall) + " characters or with a character without a Morse sign): " + detail +
               ". Correct them and load the list again.";
    case ErrorKind::CallListEmpty:
        return "The list of calls \"" + path + "\" is empty; write one call a line.";
    case ErrorKind::HistoryNotOurs:
        return "the file " + path + " is not a history of this program; it is left as it is";
    case ErrorKind::HistoryRestarted:
        return "the history " + path + " was removed or replaced; a new one was started at its place";
    }
    // Reached only by a value without a case above; it keeps the function from running off its end
    // without a result.
    return "Unknown error.";
}

// Takes the same kinds and the same meanings of `path` and `detail` as EnglishMessage, but the
// advice is not a word-for-word translation. The history messages here are full sentences, several
// of which add that checking still works, while the English ones are lower-case fragments without
// a closing full stop.
std::string RussianMessage(ErrorKind kind, const std::string& path, const std::string& detail)
{
    switch (kind) {
    case ErrorKind::EmptyText:
        return "В тексте нет ни одного знака, который можно передать кодом Морзе. Введите буквы, цифры или знаки.";
    case ErrorKind::NoSelectableSymbol:
        return "В наборе символов нет ни одного символа, из которого можно составить группы. Добавьте буквы, "
               "цифры или знаки . , ? / =";
    case ErrorKind::InvalidParameter:
        return WithDetail("Параметр передачи вне допустимых пределов", detail) + ".";
    case ErrorKind::FileRead:
        return WithDetail("Не удалось прочитать файл «" + path + "»", detail) +
               ". Проверьте, что файл существует и доступен для чтения.";
    case ErrorKind::FileWrite:
        return WithDetail("Не удалось записать файл «" + path + "»", detail) +
               ". Проверьте права на папку и свободное место на диске.";
    case ErrorKind::NothingSent:
        return "Нечего проверять: сначала передайте текст";
    case ErrorKind::NothingReceived:
        return "Введите принятый текст";
    case ErrorKind::TextTooLong:
        // The limit appears twice in this wording, and both come from kLongest, so they cannot
        // differ.
        return (path.empty() ? "В тексте" : "Не удалось прочитать файл «" + path + "»: в нём") + " больше " + kLongest +
               " знаков, а текст может содержать не больше " + kLongest + " знаков.";
    case ErrorKind::NoSoundFont:
        return "Не найден звуковой шрифт General MIDI (искали: " + path +
               "). Установите пакет timgm6mb-soundfont или укажите файл .sf2 в настройках.";
    case ErrorKind::SoundFontUnloadable:
        return "Не удалось загрузить звуковой шрифт «" + path +
               "». Проверьте файл или установите пакет timgm6mb-soundfont.";
    case ErrorKind::SoundFontNotAFile:
        // The keywords stay English because they are compared and not shown; only the chosen word
        // is Russian.
        return "Звуковой шрифт «" + path + "» — это " +
               (detail == "folder" ? "папка" : detail == "fifo" ? "канал FIFO" : "устройство") +
               ", а не файл. Укажите файл .sf2.";
    case ErrorKind::SynthesiserFailed:
        return WithDetail("Синтезатор не запускается", detail) + ". Переустановите пакет libfluidsynth3.";
    case ErrorKind::NoSoundDevice:
        return "Нет звукового устройства (пробовали: " + path +
               "). Запустите звуковой сервер (PulseAudio или PipeWire) или подключите звуковую карту.";
    case ErrorKind::MissingFile:
        return "Файл «" + path + "» не найден. Проверьте путь к файлу.";
    case ErrorKind::NotMidi:
        return "Файл «" + path + "» не является файлом MIDI" + InParentheses(detail) + ". Выберите файл .mid.";
    case ErrorKind::NotAudio:
        return "Файл «" + path + "» не является звуковым файлом" + InParentheses(detail) + ". Выберите файл .wav.";
    case ErrorKind::NoDeviceOpen:
        return "Устройство не открыто: сначала откройте файл.";
    case ErrorKind::SoundLost:
        return "Звук пропал: соединение со звуковым сервером или устройством (" + path +
               ") потеряно, текст остановлен. Проверьте звуковой сервер или наушники и нажмите «Пуск» снова.";
    case ErrorKind::ExportFormat:
        return "Не удалось записать «" + path +
               "»: этот формат не поддерживается. Выберите .wav, .flac, .ogg или .mp3.";
    case ErrorKind::ExportWrite:
        return "Не удалось записать файл «" + path + "»" + InParentheses(detail) +
               ". Проверьте права на папку и свободное место на диске.";
    case ErrorKind::SoundStageMissing:
        return "Не загружается звуковая часть zorvik-cli (пробовали: " + path + ")" + InParentheses(detail) +
               ". Переустановите пакет zorvik.";
    case ErrorKind::HistoryUnreadable:
    case ErrorKind::HistoryUnreadableInUse:
    case ErrorKind::HistoryUnreadableReadOnly:
    case ErrorKind::HistoryUnreadableDiskFull:
    case ErrorKind::HistoryUnreadableCannotOpen:
        // WithDetail gets the Russian reason or the raw detail; the note that checking goes on
        // unrecorded follows either way.
        return WithDetail("Не удалось прочитать историю проверок " + path, RussianHistoryReason(kind, detail)) +
               ". Проверка работает, но не записывается.";
    case ErrorKind::HistoryUnwritable:
    case ErrorKind::HistoryUnwritableInUse:
    case ErrorKind::HistoryUnwritableReadOnly:
    case ErrorKind::HistoryUnwritableDiskFull:
    case ErrorKind::HistoryUnwritableCannotOpen:
        return WithDetail("Не удалось записать проверку в историю " + path, RussianHistoryReason(kind, detail)) +
               ". Проверка работает, прежние записи сохранены.";
    case ErrorKind::HistoryNoFolder:
        return "Не удалось создать папку истории проверок " + path + ". Проверка работает, но не записывается.";
    case ErrorKind::HistoryTooNew:
        // The schema number in `detail` is not used here.
        return "История проверок " + path +
               " записана более новой версией программы; она оставлена как есть. "
               "Проверка работает, но не записывается.";
    case ErrorKind::HistoryNotMovedAside:
        return "История проверок " + path +
               " повреждена, и её не удалось перенести. Проверка работает, но не записывается.";
    case ErrorKind::HistoryMovedAside:
        return "История проверок " + path + " была повреждена. Она перенесена в " + detail + ", начата новая.";
    case ErrorKind::CallListBadLines:
        return "В списке позывных «" + path + "» строки без позывного (пустые, длиннее " +
               std::to_string(kLongestCall) + " знаков или со знаком вне азбуки Морзе): " + detail +
               ". Исправьте их и загрузите список снова.";
    case ErrorKind::CallListEmpty:
        return "Список позывных «" + path + "» пуст; напишите по одному позывному в строке.";
    case ErrorKind::HistoryNotOurs:
        return "Файл " + path +
               " не является историей проверок этой программы; он оставлен как есть. "
               "Проверка работает, но не записывается.";
    case ErrorKind::HistoryRestarted:
        return "История проверок " + path + " была удалена или заменена; на её месте начата новая.";
    }
    return "Неизвестная ошибка.";
}

} // namespace zorvik
