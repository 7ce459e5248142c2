#pragma once
// "Spreadsheet Export Settings": before the report export writes a report's lines into a
// spreadsheet, the user names the file, may pick a workbook or template to start from, and
// chooses the column and row the lines begin at. "&Proceed" takes a start column that is blank
// or a capital letter and answers true; Cancel answers false.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

struct ReportExportSheetSettings;

bool ReportExportSpreadsheetSettings(data::Session& session, fw::WindowEnvironment& environment,
                                     ReportExportSheetSettings& settings);

} // namespace corlane::cormisc
