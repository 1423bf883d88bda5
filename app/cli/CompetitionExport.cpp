#include "app/cli/CompetitionExport.h"

#include "common/Error.h"
#include "morse/MidiWriter.h"
#include "playback/AudioExport.h"
#include "settings/RenderParametersFor.h"

#include <QDir>
#include <QTemporaryDir>

namespace zorvik::cli {

void ExportCompetition(const std::vector<RecordedText>& texts, const TransmissionSettings& settings,
                       const std::filesystem::path& output, const ExportProgress& progress)
{
    // The rendered texts live only as long as the export needs them.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(ErrorKind::FileWrite, QDir::tempPath().toStdString(), "no temporary folder can be made");
    const std::filesystem::path midiFolder = folder.path().toStdU16String();

    ExportRequest request;
    request.output = output;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::filesystem::path midiFile = midiFolder / ("text" + std::to_string(i) + ".mid");
        WriteMidiFile(RenderParametersFor(settings, texts[i].text, midiFile, texts[i].speed));
        request.parts.push_back({midiFile, static_cast<double>(texts[i].pauseSeconds)});
    }
    ExportAudio(request, progress);
}

} // namespace zorvik::cli
