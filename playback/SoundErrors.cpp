/*
 * Builds a PlayerError for each way the sound engine can fail, always with a Russian and an
 * English text. The functions return the error and leave the throwing to the caller. Details such
 * as paths, driver names and library messages go unchanged into both texts, so an English detail
 * also appears inside the Russian sentence.
 */
#include "playback/SoundErrors.h"

namespace zorvik {

namespace {

// QString::fromStdString reads its input as UTF-8, so the literals and any detail joined to them
// must be UTF-8 for the Russian text to come out right. The English text is passed on as plain
// bytes.
PlayerError Make(const std::string& russian, const std::string& english)
{
    return PlayerError(QString::fromStdString(russian), english);
}

} // namespace

// The paths are put between parentheses as they come, so the caller joins them into one readable
// list first.
PlayerError NoSoundFontError(const std::string& triedPaths)
{
    return Make("Не найден звуковой шрифт General MIDI (искали: " + triedPaths +
                    "). Установите пакет timgm6mb-soundfont или укажите файл .sf2 в настройках.",
                "No General MIDI SoundFont found (looked for " + triedPaths +
                    "). Install the package timgm6mb-soundfont or name an .sf2 file.");
}

PlayerError SoundFontLoadError(const std::string& path)
{
    return Make("Не удалось загрузить звуковой шрифт «" + path +
                    "». Проверьте файл или установите пакет timgm6mb-soundfont.",
                "Cannot load the SoundFont \"" + path + "\". Check the file or install timgm6mb-soundfont.");
}

// Besides the synthesiser itself, the libsamplerate converters report their failures through this.
// The detail stands in mid-sentence and a full stop is added after it, so it should be a clause
// without one, such as "the noise converter fails: " followed by the library's message.
PlayerError SynthesiserError(const std::string& detail)
{
    return Make("Синтезатор не запускается: " + detail + ". Переустановите пакет libfluidsynth3.",
                "The synthesiser cannot start: " + detail + ". Reinstall the package libfluidsynth3.");
}

PlayerError NoSoundDeviceError(const std::string& triedDrivers)
{
    // Only the English text offers the export command, since that is the one meant for the command
    // line.
    return Make("Нет звукового устройства (пробовали: " + triedDrivers +
                    "). Запустите звуковой сервер (PulseAudio или PipeWire) или подключите звуковую карту.",
                "No sound device or sound server (tried " + triedDrivers +
                    "). Start PulseAudio or PipeWire, or connect a sound card; "
                    "to write the sound to a file instead, use the export command.");
}

PlayerError MissingFileError(const std::string& path)
{
    return Make("Файл «" + path + "» не найден. Проверьте путь к файлу.",
                "The file \"" + path + "\" does not exist. Check the path.");
}

PlayerError NotMidiError(const std::string& path, const std::string& detail)
{
    return Make("Файл «" + path + "» не является файлом MIDI (" + detail + "). Выберите файл .mid.",
                "\"" + path + "\" is not a MIDI file (" + detail + "). Choose a .mid file.");
}

PlayerError NotAudioError(const std::string& path, const std::string& detail)
{
    return Make("Файл «" + path + "» не является звуковым файлом (" + detail + "). Выберите файл .wav.",
                "\"" + path + "\" is not an audio file (" + detail + "). Choose a .wav file.");
}

PlayerError NoDeviceOpenError()
{
    return Make("Устройство не открыто: сначала откройте файл.",
                "No device is open: open a file first.");
}

PlayerError SoundLostError(const std::string& driver)
{
    return Make("Звук пропал: соединение со звуковым сервером или устройством (" + driver +
                    ") потеряно, текст остановлен. Проверьте звуковой сервер или наушники и нажмите «Пуск» снова.",
                "The sound stopped: the connection to the sound server or device (" + driver +
                    ") was lost and the text was stopped. Check the sound server or headset and play again.");
}

// Concerns the kind of file asked for, so it takes no detail; a failure while writing a supported
// format belongs to ExportWriteError, which carries the cause.
PlayerError ExportFormatError(const std::string& path)
{
    return Make("Не удалось записать «" + path +
                    "»: этот формат не поддерживается. Выберите .wav, .flac, .ogg или .mp3.",
                "Cannot write \"" + path + "\": unsupported format. Use .wav, .flac, .ogg or .mp3.");
}

PlayerError ExportWriteError(const std::string& path, const std::string& detail)
{
    return Make("Не удалось записать файл «" + path + "» (" + detail +
                    "). Проверьте права на папку и свободное место на диске.",
                "Cannot write \"" + path + "\" (" + detail + "). Check the folder's permissions and free space.");
}

} // namespace zorvik
