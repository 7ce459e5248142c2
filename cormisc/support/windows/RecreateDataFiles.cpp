/*
 * Shows the utility window for recreating the payables files and runs recreateDataFiles() when the
 * user proceeds. The restore right is checked before the window is made. Progress text travels
 * from recreateDataFiles() through a small listener into a label that sits in the window's extras.
 * The response is returned and also stored in GLOBALRESPONSE, which is what remains when the
 * procedure is run through the registry.
 */
#include "cormisc/support/windows/RecreateDataFiles.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/support/DataFileRecreation.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

constexpr const char* RecreateDataFilesTitle = "Recreate Data Files";

} // namespace

int RecreateDataFiles(data::Session& session, fw::WindowEnvironment& environment)
{
    if (!userMayRestore(session, RecreateDataFilesTitle))
        return data::RequestCancelled;
    UtilitySetup setup;
    setup.procedure = RecreateDataFilesName;
    setup.title = RecreateDataFilesTitle;
    setup.icon = "UtilitiesSupportRebuildKeys.ico";
    setup.keepsPlacement = true;
    setup.prompt = "This process recreates the data files APInvPmt, APVendor, APInv, APDetail, APDetPmt and APHist "
                   "and adds their records again. Each file's former contents are kept as its saved copy "
                   "(APInv_Saved ...). No other station may have the company open meanwhile.";
    // Captured by reference, because the label needs the window as its parent and the window needs
    // the callback first. It must be set before run(), as the listener writes to it without a null
    // test.
    QLabel* prompt = nullptr;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener&) {
        // The window's own listener is left unnamed and a local one is passed on instead. It uses
        // the text, such as "Recreating APInv", and ignores the number that comes with it.
        recreateDataFiles(session, [&](const std::string& text, int) { prompt->setText(QString::fromStdString(text)); });
        return false; // the window stays open
    });
    prompt = new QLabel(&window.window());
    UtilityWindow::setEquate(*prompt, "?FILENAMEPROMPT");
    window.extras().addWidget(prompt);
    const int response = window.run();
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    return response;
}

void registerRecreateDataFiles(fw::ProcedureRegistry& registry)
{
    registry.add(RecreateDataFilesName, RecreateDataFilesTitle,
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     RecreateDataFiles(session, environment);
                 });
}

} // namespace corlane::cormisc
