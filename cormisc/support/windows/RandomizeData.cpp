/*
 * Builds the utility window that asks for a new company name and, once confirmed, hands that name
 * to randomizeData(). The restore right is checked first, then the window is set up and the name
 * field added to its extras before run() starts. The response goes out twice, as the return value
 * and in the thread's GLOBALRESPONSE; the registered entry drops the return value, so a caller
 * through the registry has only GLOBALRESPONSE.
 */
#include "cormisc/support/windows/RandomizeData.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/support/DataRandomizer.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QString>

namespace corlane::cormisc {

namespace {

constexpr const char* RandomizeDataTitle = "Randomize Data";

} // namespace

int RandomizeData(data::Session& session, fw::WindowEnvironment& environment)
{
    if (!userMayRestore(session, RandomizeDataTitle))
        return data::RequestCancelled;
    UtilitySetup setup;
    setup.procedure = RandomizeDataName;
    setup.title = RandomizeDataTitle;
    setup.prompt = "This process will randomize the current data set, changing all Employees, Vendors, Customers, "
                   "Jobs etc. to random names with random addresses and phone numbers. Here is the new company name, "
                   "you may change it if you wish.";
    setup.question = "Are you absolutely certain?";
    setup.questionCaption = "Confirm";
    setup.icon = "tools.ico";
    QLineEdit* newName = nullptr;
    // The callback captures newName by reference because the field is made after the window, which
    // is its parent. The pointer is null here and is set before run(); a capture by value would
    // keep the null.
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener&) {
        return randomizeData(session, newName->text().toStdString());
    });
    auto* form = new QFormLayout;
    newName = new QLineEdit(QString::fromStdString(proposedCompanyName(session.context())), &window.window());
    newName->setMaxLength(50);
    UtilityWindow::setEquate(*newName, "?LOC:NewName");
    form->addRow(QStringLiteral("New Company Name"), newName);
    window.extras().addLayout(form);
    const int response = window.run();
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    return response;
}

void registerRandomizeData(fw::ProcedureRegistry& registry)
{
    registry.add(RandomizeDataName, RandomizeDataTitle,
                 [](data::Session& session, fw::WindowEnvironment& environment) { RandomizeData(session, environment); });
}

} // namespace corlane::cormisc
