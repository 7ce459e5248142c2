/*
 * Turns a text of lines with fields between bars into entries of TRAININGQUEUE. The overload
 * without a text reads the list from the program's Qt resources and passes it to the other one,
 * which empties the queue and adds an entry for each usable line. The split fields are views into
 * that text, so it must outlive the parsing.
 */
#include "host/TrainingList.h"

#include "cordata/Globals.h"

#include <QFile>

#include <charconv>
#include <string>
#include <vector>

namespace corlane::host {

namespace {

// Gives one field more than there are bars, empty ones included: "3||x" gives "3", "" and "x".
// Positions therefore stay fixed when a field is left blank.
std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', start)) {
        fields.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Reads the digits at the front: "12a" gives 12, while "", "abc" and " 5" give 0, as from_chars
// skips no blanks.
int numberOf(std::string_view text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void fillTrainingQueue(data::Globals& globals, std::string_view listText)
{
    auto& queue = globals.TRAININGQUEUE;
    queue.free();
    std::size_t start = 0;
    while (start < listText.size()) {
        std::size_t end = listText.find('\n', start);
        if (end == std::string_view::npos)
            end = listText.size();
        std::string_view line = listText.substr(start, end - start);
        // After a last line without a line feed this lies past the end, which stops the loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> fields = fieldsOf(line);
        // A line with too few fields is passed over silently; fields after the eighth are ignored,
        // so a bar inside the description cuts it short.
        if (fields.size() < 8)
            continue;
        queue.buffer = {};
        // Only 0 to 255 pass the cast to eight bits unchanged.
        queue.buffer.heading = static_cast<std::uint8_t>(numberOf(fields[0]));
        queue.buffer.moduleOrder = static_cast<std::uint8_t>(numberOf(fields[1]));
        queue.buffer.suggestedOrder = static_cast<std::uint8_t>(numberOf(fields[2]));
        queue.buffer.length = numberOf(fields[3]);
        queue.buffer.videoName = fields[4];
        queue.buffer.hostVideoId = fields[5];
        queue.buffer.title = fields[6];
        queue.buffer.description = fields[7];
        queue.add();
    }
}

void fillTrainingQueue(data::Globals& globals)
{
    QFile file(QStringLiteral(":/demo/training/TrainingVideos.txt"));
    // When the list cannot be opened, the queue keeps what it held.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::string text = file.readAll().toStdString();
    fillTrainingQueue(globals, text);
}

} // namespace corlane::host
