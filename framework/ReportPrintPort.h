#pragma once
// Printing a report's pages behind one port: the print dialog (printer, copies, their order)
// and the printing itself. The program prints through Qt (QtReportPrintPort); tests answer the
// dialog from a script and record what would have printed (ScriptedReportPrintPort), so no
// dialog opens and nothing reaches a printer.

#include "framework/report/PageModel.h"

#include <memory>
#include <string>

class QPrinter;

namespace corlane::fw {

struct ReportPrintSettings {
    int copies = 1;
    bool collate = false; // each copy whole, in page order
    friend bool operator==(const ReportPrintSettings&, const ReportPrintSettings&) = default;
};

class ReportPrintPort {
public:
    virtual ~ReportPrintPort() = default;
    // The print dialog, opening on `settings`; false, with `settings` unchanged, when the user
    // cancels. The printer chosen is the one print() prints on.
    virtual bool choosePrinter(const std::string& jobName, ReportPrintSettings& settings) = 0;
    // Prints the pages on the printer last chosen, or on the default printer when none was;
    // answers an empty text, or what went wrong.
    virtual std::string print(const report::PageModel& pages, const std::string& jobName,
                              const ReportPrintSettings& settings) = 0;
};

class QtReportPrintPort : public ReportPrintPort {
public:
    QtReportPrintPort();
    ~QtReportPrintPort() override;

    bool choosePrinter(const std::string& jobName, ReportPrintSettings& settings) override;
    std::string print(const report::PageModel& pages, const std::string& jobName,
                      const ReportPrintSettings& settings) override;

private:
    std::unique_ptr<QPrinter> printer_;
};

} // namespace corlane::fw
