#pragma once
// The program `corlane` run as its own process, as a user or a scheduler runs it: on Qt's
// offscreen platform, its standard output and error taken together.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>

namespace corlane::host::testing {

// Generous: the programs share the machine with the rest of the test run.
inline constexpr int StartMilliseconds = 30'000;
inline constexpr int CallMilliseconds = 180'000;

inline QString corlaneProgram()
{
    return QString::fromStdString(std::string(CORLANE_BUILD_DIR) + "/host/corlane");
}

inline QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

// Runs corlane with `arguments` to its end; answers its exit code and output (-1 and why when it
// did not start or end).
inline std::pair<int, std::string> runCorlane(const QStringList& arguments)
{
    QProcess program;
    program.setProcessEnvironment(offscreen());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(corlaneProgram(), arguments);
    if (!program.waitForStarted(StartMilliseconds))
        return {-1, program.errorString().toStdString()};
    if (!program.waitForFinished(CallMilliseconds)) {
        program.kill();
        program.waitForFinished(StartMilliseconds);
        return {-1, "the call did not end: " + program.readAll().toStdString()};
    }
    return {program.exitCode(), program.readAll().toStdString()};
}

} // namespace corlane::host::testing
