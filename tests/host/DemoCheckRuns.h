#pragma once
// The demonstration company's check runs as a support person starts them from the command line:
// `corlane --data DIR --user DEM call ...` as a program of its own, answering the run's messages
// in turn. The AP check run posts the payments that the last AP check run printed from account
// 1000; the payroll check run prints and posts the paychecks that the payroll batch's posting
// leaves waiting, with direct deposits from account 1010.

#include "CorlaneProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

namespace corlane::host::testing {

// Generous: the programs share the machine with the rest of the test run.
inline constexpr int ProgramStartMilliseconds = 30'000;
inline constexpr int CheckRunMilliseconds = 180'000;

inline QStringList apCheckRun()
{
    return {"POSTINGCONTROL", "--set", "POSTTYPE=26", "--set", "ACCOUNTFIELD=1000", "--set", "GLOBALDATE=82577",
            "--set", "OFFSETDATE=82577", "--set", "SEPARATEPOSTINGREPORTS=1"};
}

// The payroll batch's posting, which leaves the week's paychecks waiting for the check run: it
// logs nothing, so it asks only Finish or Undo.
inline QStringList payrollPosting()
{
    return {"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag", "1", "--answer", "1"};
}

inline QStringList payrollCheckRun()
{
    return {"POSTINGPRCHECKRUN", "--set", "ACCOUNTFIELD=1000", "--set", "DDCASHACCOUNT=1010", "--set",
            "GLOBALDATE=82563", "--set", "OFFSETDATE=82563", "--set", "SEPARATEPOSTINGREPORTS=1"};
}

// `arguments` with the answers `answers`, one `--answer` each.
inline QStringList answered(QStringList arguments, std::initializer_list<int> answers)
{
    for (const int answer : answers)
        arguments << "--answer" << QString::number(answer);
    return arguments;
}

// `corlane --data DIR --user DEM call ARGUMENTS` started, not waited for.
inline void startCall(QProcess& program, const std::filesystem::path& dataFolder, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(corlaneProgram(),
                  QStringList{"--data", QString::fromStdString(dataFolder.string()), "--user", "DEM", "call"} + arguments);
}

// The exit status and the output of a started call, once it has ended; -1 when it did not.
inline std::pair<int, std::string> callEnd(QProcess& program)
{
    if (!program.waitForStarted(ProgramStartMilliseconds))
        return {-1, program.errorString().toStdString()};
    if (!program.waitForFinished(CheckRunMilliseconds)) {
        program.kill();
        program.waitForFinished(ProgramStartMilliseconds);
        return {-1, "the call did not end: " + program.readAll().toStdString()};
    }
    return {program.exitCode(), program.readAll().toStdString()};
}

inline std::pair<int, std::string> call(const std::filesystem::path& dataFolder, const QStringList& arguments)
{
    QProcess program;
    startCall(program, dataFolder, arguments);
    return callEnd(program);
}

} // namespace corlane::host::testing
