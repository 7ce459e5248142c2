/*
 * Asks the user what to do with a report's lines and carries out the choice. Each of the four
 * export buttons leads to its own path: document and text write a file and open it, save writes a
 * text file and copies it to a chosen name, and spreadsheet may first offer a formatted version
 * and then asks for a layout. The paths share the session's globals, where the exported file's
 * name is kept. Failures are told in a message, and the window then closes as it does after
 * success.
 */
#include "cormisc/transfer/reportexport/windows/ReportExport.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/reportexport/ReportExportFile.h"
#include "cormisc/transfer/reportexport/windows/ReportExportSpreadsheetSettings.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "cordata/Globals.h"
#include "runtime/Strings.h"
#include "framework/DesktopOpener.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <string>

namespace corlane::cormisc {

namespace {

class ReportExportWindow : public CormiscWindow {
public:
    ReportExportWindow(data::Session& session, fw::WindowEnvironment& environment,
                       const fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, "ReportExport"), registry_(registry)
    {
        buildControls();
        // No button acts as a general OK; the choice handlers close the window themselves.
        setOkControl({});
        setCancelControl("?CANCEL");
        setKeepPlacement(fw::KeepPlacement::Never);
        // Handlers find their buttons by these names, which must match the ones given in
        // buildControls, so buildControls runs first.
        onAccepted("?SPREADSHEET", [this] { exportSpreadsheet(); });
        onAccepted("?SAVE", [this] { saveToDisk(); });
        onAccepted("?WORDPROCESSOR", [this] { exportAs(ReportExportChoice::Document); });
        onAccepted("?NOTEPAD", [this] { exportAs(ReportExportChoice::Text); });
    }

private:
    // The file written opens; one that cannot be written is told, and the window closes either
    // way, as after every choice.
    void exportAs(ReportExportChoice choice)
    {
        std::string errorText;
        const std::filesystem::path file = ExportReportLines(session(), choice, errorText);
        // An empty path is the sign of failure; errorText then holds the reason.
        if (file.empty()) {
            Message message;
            message.text = errorText;
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
        } else {
            environment().desktop().open(file.string());
        }
        close(data::RequestCompleted);
    }

    // The layout starts from the defaults at every export; a cancelled settings window leaves
    // this window open for another choice.
    void exportSpreadsheet()
    {
        // True means the formatted spreadsheet was called for and the window already told to
        // close, so nothing more may run here. False covers a report without such a version, a
        // missing registry and the answer Plain; these go on to the plain export.
        if (offerFormatted())
            return;
        ReportExportSheetSettings settings = reportExportSheetDefaults(session().globals());
        if (!ReportExportSpreadsheetSettings(session(), environment(), settings))
            return;
        std::string errorText;
        const std::filesystem::path file = ExportReportSpreadsheet(session(), settings, errorText);
        // By now the settings were accepted, so failure closes the window as well; a second try
        // means opening it again.
        if (file.empty())
            tell("The spreadsheet could not be written:|" + errorText);
        else
            environment().desktop().open(file.string());
        close(data::RequestCompleted);
    }

    // The formatted spreadsheet of the report REPORTFILTER names, when the user wants it: the area
    // library makes it and the window closes. True when it was made.
    bool offerFormatted()
    {
        struct Formatted {
            const char* filter;
            const char* question;
            const char* procedure;
        };
        // Ties a REPORTFILTER value to its question and the procedure to call. The match is exact,
        // including upper and lower case, and a report not listed gets no question. A new row also
        // needs its procedure registered under the same name.
        static constexpr Formatted Kinds[] = {
            {"ARInvPrt", "Do you wish to open a formatted invoice or plain text?", "ARINVOICESPREADSHEET"},
            {"ARStatement", "Do you wish to open a formatted statement or plain text?", "PRINTARSTATEMENTSPREADSHEET"},
            {"PrintPurchaseOrder", "Do you wish to open pre-formatted or plain text?", "PURCHASEORDERSPREADSHEET"},
            {"ExportCO", "Do you wish to open pre-formatted or plain text?", "JCFORMSPREADSHEET"},
        };
        // The formatted versions are reached by name through the registry, so without one the
        // question is not asked.
        if (registry_ == nullptr)
            return false;
        const std::string filter = clip(session().globals().REPORTFILTER.str());
        for (const Formatted& kind : Kinds) {
            if (filter != kind.filter)
                continue;
            Message message;
            message.text = kind.question;
            message.caption = "Which Type of Spreadsheet?";
            message.icon = MessageIcon::Question;
            message.buttons = "&Formatted|&Plain";
            // Buttons count from 1 in the order of the text above, so 1 is Formatted. Another
            // answer means plain text, and swapping the two labels would swap the outcome.
            if (session().context().messages().ask(message) != 1)
                return false;
            // This path leaves RXQUEUE as it is and sets no PDFFILENAME here; the called procedure
            // gets just the session and the environment.
            registry_->call(kind.procedure, session(), environment());
            close(data::RequestCompleted);
            return true;
        }
        return false;
    }

    // Exports to the temporary folder before asking for a name, so a failed export is told without
    // showing the file dialog. When the dialog is cancelled, the temporary file stays and
    // PDFFILENAME still names it. Unlike the other choices, the result is not opened.
    void saveToDisk()
    {
        std::string errorText;
        const std::filesystem::path file = ExportReportLines(session(), ReportExportChoice::Text, errorText);
        if (file.empty()) {
            tell(errorText);
            close(data::RequestCompleted);
            return;
        }
        fw::FileDialogRequest request;
        request.title = "Save File As ...";
        request.masks = "All Files|*.*|Text Files|*.txt";
        // Proposes the temporary file's own path, so the dialog starts with its folder and name.
        request.start = file.string();
        request.save = true;
        std::string chosen;
        if (environment().dialogs().chooseFile(request, chosen)) {
            // PDFFILENAME moves to the chosen file once the copy has succeeded. After a failed
            // copy it goes on naming the temporary file, which is complete.
            if (copyExportFile(file, chosen, errorText))
                session().globals().PDFFILENAME = chosen;
            else
                tell(errorText);
        }
        close(data::RequestCompleted);
    }

    // Shows a failure; the answer is ignored, since there is nothing to choose.
    void tell(const std::string& text)
    {
        Message message;
        message.text = text;
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    // The four choices are children of the group box and the rest hang on the dialog, so Qt
    // deletes them along with it.
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Report Export Options"));
        auto* prompt = new QLabel(QStringLiteral("The information from this report has been exported, please indicate "
                                                 "what you would like to do with the exported file."),
                                  &frame);
        setEquate(*prompt, "?PROMPT1");
        prompt->setWordWrap(true);
        auto* group = new QGroupBox(&frame);
        setEquate(*group, "?EXPORTGROUP");
        auto* choices = new QVBoxLayout(group);
        choices->addWidget(makeButton(*group, "?SPREADSHEET", "Open as a &Spreadsheet", "", ""));
        choices->addWidget(makeButton(*group, "?WORDPROCESSOR", "Open as a &Document", "", ""));
        choices->addWidget(makeButton(*group, "?NOTEPAD", "Open as a &Text File", "", ""));
        choices->addWidget(makeButton(*group, "?SAVE", "Save &File to Disk", "", ""));
        auto* about = new QLabel(QStringLiteral("The Report Export function allows you to view the figures from your "
                                                "report preview using any of the programs shown to the left. "),
                                 &frame);
        setEquate(*about, "?PROMPT2");
        about->setWordWrap(true);
        auto* middle = new QHBoxLayout;
        middle->addWidget(group);
        // The stretch of 1 gives spare width to the explanation, while the group of buttons keeps
        // the width it needs.
        middle->addWidget(about, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CANCEL", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addLayout(middle);
        layout->addLayout(buttons);
        frame.resize(460, 240);
    }

    // Borrowed and possibly null; offerFormatted is the one place that uses it and tests it first.
    const fw::ProcedureRegistry* registry_;
};

} // namespace

// The window lives just for this call, so the registry has to stay valid until run returns.
void ReportExport(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry* registry)
{
    ReportExportWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
