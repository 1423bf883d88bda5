#include "common/Messages.h"

#include "common/TextFile.h"

namespace zorvik {

namespace {

// "text: detail" when there is a detail to add.
std::string WithDetail(std::string text, const std::string& detail)
{
    if (!detail.empty())
        text += ": " + detail;
    return text;
}

const std::string kLongest = std::to_string(kLongestText);

} // namespace

std::string EnglishMessage(ErrorKind kind, const std::string& path, const std::string& detail)
{
    switch (kind) {
    case ErrorKind::EmptyText:
        return "The text has no character that can be sent in Morse code; type letters, digits or signs.";
    case ErrorKind::NoSelectableSymbol:
        return "The symbol set has no symbol that can be generated; add letters, digits or . , ? / =.";
    case ErrorKind::InvalidParameter:
        return WithDetail("A transmission setting is out of range", detail) + ".";
    case ErrorKind::FileRead:
        return WithDetail("Cannot read \"" + path + "\"", detail) + ". Check that the file exists and is readable.";
    case ErrorKind::FileWrite:
        return WithDetail("Cannot write \"" + path + "\"", detail) + ". Check the folder's permissions and free space.";
    case ErrorKind::TextTooLong:
        return (path.empty() ? "The text holds" : "Cannot read \"" + path + "\": it holds") + " more than " +
               kLongest + " characters, the most a text may have.";
    }
    return "Unknown error.";
}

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
    case ErrorKind::TextTooLong:
        return (path.empty() ? "В тексте" : "Не удалось прочитать файл «" + path + "»: в нём") + " больше " + kLongest +
               " знаков, а текст может содержать не больше " + kLongest + " знаков.";
    }
    return "Неизвестная ошибка.";
}

} // namespace zorvik
