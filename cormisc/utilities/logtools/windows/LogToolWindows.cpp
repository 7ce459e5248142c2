/*
 * Builds five maintenance windows on the shared UtilityWindow frame. Each function fills a
 * UtilitySetup, gives the window a callback that does the work, adds its own controls where it
 * needs them, and then runs the window and returns its response. The callback's result tells the
 * frame whether to end: false keeps the window open for another run. The batch recovery window
 * differs in that its own buttons do the work. The callbacks and button handlers refer to locals
 * of the function, so they are valid just while that function runs.
 */
#include "cormisc/utilities/logtools/windows/LogToolWindows.h"

#include "cordata/Session.h"
#include "cormisc/utilities/logtools/AttachmentConversion.h"
#include "cormisc/utilities/logtools/BatchFileRecovery.h"
#include "cormisc/utilities/logtools/CompressPostings.h"
#include "cormisc/utilities/logtools/DocumentArchiveRepair.h"
#include "cormisc/utilities/logtools/TempFileRemoval.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "runtime/Strings.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

namespace corlane::cormisc {

// A fresh CompressPostingsRun is made inside the callback, so a second press starts again from the
// beginning instead of continuing an old run.
int CompressPostings(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "CompressPostings";
    setup.icon = "tools.ico";
    setup.title = "Compressing Posting PDFs";
    setup.prompt = "This process will find any Posting PDF Files that have not been compressed and compress them to "
                   "save disk space and backup/restore time.";
    UtilityWindow window(session, environment, setup, [&session](const UtilityProgress::Listener& listener) {
        CompressPostingsRun run(session);
        // The listener has to be attached before run(), or the window would show no progress for
        // the work done until then.
        run.progress().setListener(listener);
        run.run();
        return false; // the window stays for another run or Close
    });
    return window.run();
}

int ConvertToBlob(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "ConvertToBlob";
    setup.icon = "tools.ico";
    setup.title = "Converting Images for SQL Storage ...";
    setup.prompt = "Converting Images for SQL Storage ...";
    // With no buttons there is nothing for the user to start or close, so the callback returns
    // true to let the window end by itself when the conversion is done.
    setup.hasButtons = false;
    UtilityWindow window(session, environment, setup, [&session](const UtilityProgress::Listener& listener) {
        AttachmentConversionRun run(session);
        run.progress().setListener(listener);
        run.run();
        return true;
    });
    return window.run();
}

int RemoveTempFiles(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "RemoveTempFiles";
    setup.icon = "tools.ico";
    setup.title = "Remove Temporary Files";
    setup.prompt = "This program will remove all the temporary program files in the folder indicated below.  "
                   "Consult Darnmoor support personnel if you need help.";
    // The field needs the window's dialog as its parent, and the window needs the callback first,
    // so the pointer starts null and is captured by reference. It must be set before window.run(),
    // since the callback dereferences it without a check.
    QLineEdit* folder = nullptr;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener& listener) {
        // removeTempFiles is a plain function without a run object that owns its progress, so the
        // callback supplies one and connects the listener to it.
        UtilityProgress progress;
        progress.setListener(listener);
        // The folder is read from the field at each press, so an edit between two runs takes
        // effect on the next one.
        removeTempFiles(session.context().messages(), folder->text().toStdString(),
                        clip(session.globals().GNAME.str()), progress);
        return false; // the window stays open for another folder
    });
    folder = new QLineEdit(&window.window());
    window.setEquate(*folder, "?TEMPFILEPATH");
    folder->setMaxLength(250);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("Folder:"), &window.window()));
    line->addWidget(folder);
    window.extras().addLayout(line);
    return window.run();
}

int RecoverDocFiles(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "RecoverDocFiles";
    setup.icon = "tools.ico";
    setup.title = "Document File Recovery";
    setup.prompt = "Select a module to recover and click the Proceed button.";
    setup.keepsPlacement = true;
    // Declared before the window so that it outlives the radio buttons, whose handlers write to
    // it. It stays empty until a module is picked, and is passed on in that state if the user
    // proceeds without choosing.
    std::string chosen;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener&) {
        repairDocumentArchive(session, chosen);
        return false; // the window stays open for another module
    });
    auto* group = new QGroupBox(QStringLiteral("Accounting Module"), &window.window());
    window.setEquate(*group, "?MODULEFILE");
    auto* radios = new QVBoxLayout(group);
    int number = 0;
    for (const DocumentModule& module : documentModules()) {
        auto* radio = new QRadioButton(QString::fromUtf8(module.choice), group);
        // The radios are numbered from 1 in the order of documentModules(): the first is
        // ?MODULEFILE:RADIO1, the second ?MODULEFILE:RADIO2. Reordering the modules therefore
        // moves the names to other modules.
        window.setEquate(*radio, "?MODULEFILE:RADIO" + std::to_string(++number));
        const std::string base = module.baseName;
        // Picking another module fires toggled twice, once for the radio going off and once for
        // the one going on. Reacting to "on" alone keeps the result independent of the order of
        // the two signals. The base name is copied into the handler because `module` ends with the
        // loop pass.
        QObject::connect(radio, &QRadioButton::toggled, radio, [&chosen, base](bool on) {
            if (on)
                chosen = base;
        });
        radios->addWidget(radio);
    }
    window.extras().addWidget(group);
    return window.run();
}

int RecoverBatchFiles(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "RecoverBatchFiles";
    setup.icon = "tools.ico";
    setup.title = "Recover Batch Files";
    setup.prompt = "This process will restore unposted Invoice or Timesheet files in the event of a file corruption "
                   "(error 90).";
    // The frame's own callback has no work to do here; recovery is started by the three buttons
    // added below.
    UtilityWindow window(session, environment, setup, [](const UtilityProgress::Listener&) { return true; });
    const struct {
        const char* caption;
        const char* equate;
        BatchKind kind;
    } buttons[] = {{"Recover Accounts Payable Invoices", "?AP", BatchKind::APInvoices},
                   {"Recover Accounts Receivable Invoices", "?AR", BatchKind::ARInvoices},
                   {"Recover Payroll Timesheets", "?PR", BatchKind::PRTimesheets}};
    for (const auto& one : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(one.caption), &window.window());
        window.setEquate(*button, one.equate);
        // The kind is copied into the handler, since `one` refers to the loop's current element
        // while the handler runs much later.
        const BatchKind kind = one.kind;
        window.onAccepted(one.equate, [&session, &window, kind] {
            recoverBatchFiles(session, kind);
            window.close(1); // every way through a recovery button ends the window
        });
        window.extras().addWidget(button);
    }
    return window.run();
}

} // namespace corlane::cormisc
