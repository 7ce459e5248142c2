/*
 * Prints report pages through one QPrinter that lives as long as the port. choosePrinter() lets
 * the dialog change that printer, and print() paints on it afterwards, so the choice carries over
 * without being passed along. Without a choice, print() uses the printer as constructed.
 */
#include "framework/ReportPrintPort.h"

#include "framework/report/PageTarget.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace corlane::fw {

QtReportPrintPort::QtReportPrintPort() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtReportPrintPort::~QtReportPrintPort() = default;

bool QtReportPrintPort::choosePrinter(const std::string& jobName, ReportPrintSettings& settings) {
    printer_->setDocName(QString::fromStdString(jobName));
    // A count of 0 or less opens the dialog at 1.
    printer_->setCopyCount(std::max(settings.copies, 1));
    printer_->setCollateCopies(settings.collate);
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    settings.copies = printer_->copyCount();
    settings.collate = printer_->collateCopies();
    return true;
}

std::string QtReportPrintPort::print(const report::PageModel& pages, const std::string& jobName,
                                     const ReportPrintSettings& settings) {
    // Tested before the printer, so an empty report gives this text even where no printer is
    // installed.
    if (pages.empty()) {
        return "There are no pages to print.";
    }
    if (!printer_->isValid() || QPrinterInfo::availablePrinters().isEmpty()) {
        return "No printer is installed.";
    }
    printer_->setDocName(QString::fromStdString(jobName));
    printer_->setFullPage(true); // the layouts place everything from the paper's corner
    // The copies are painted here, the same on every printer; the printer makes one of each.
    printer_->setCopyCount(1);
    report::PagedDeviceTarget target(*printer_);
    // The copies come from `settings`, not from the printer, whose own count is now 1; leaving it
    // at 3 would turn 3 painted copies into 9.
    if (!report::renderPages(pages, target, {settings.copies, settings.collate, 1, 0})) {
        return "The report could not be printed: " + target.errorText();
    }
    return {};
}

} // namespace corlane::fw
