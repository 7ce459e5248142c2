/*
 * Shows the capitalization window and runs the chosen conversion over the ticked groups. The radio
 * buttons and check boxes write straight into the session's globals, and proceeding reads the
 * choices back from there, not from the controls. Capitals mode converts a group in one call,
 * while the other mode runs each of the group's processes in its own window. Both add to one list
 * of tallies, from which a single closing message is made.
 */
#include "cormisc/utilities/capitalization/windows/CapitalizeProcess.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/utilities/capitalization/CapitalizationSummary.h"
#include "cormisc/utilities/capitalization/CapitalizationTables.h"
#include "cormisc/utilities/capitalization/CapitalsMode.h"
#include "cormisc/utilities/capitalization/windows/CapitalizationProcessWindow.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "runtime/MessagePort.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdint>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

namespace {

// The check boxes in the order the window shows them.
constexpr std::string_view CapitalizeCheckBoxOrder[] = {"?CAPPREMP",  "?CAPGLMASTER", "?CAPJCHEADER",
                                                        "?CAPARCUST", "?CAPAPVENDOR", "?CAPCMMASTER"};

// Answers a reference into the globals, so the same lookup serves for reading a choice and for
// storing it. An equate not listed falls through to CAPCMMASTER, so a new check box needs its own
// branch here.
std::uint8_t& capitalizeChoice(data::Globals& globals, std::string_view equate)
{
    if (equate == "?CAPPREMP")
        return globals.CAPPREMP;
    if (equate == "?CAPGLMASTER")
        return globals.CAPGLMASTER;
    if (equate == "?CAPJCHEADER")
        return globals.CAPJCHEADER;
    if (equate == "?CAPARCUST")
        return globals.CAPARCUST;
    if (equate == "?CAPAPVENDOR")
        return globals.CAPAPVENDOR;
    return globals.CAPCMMASTER;
}

const CapitalizationGroup& capitalizeGroupOf(std::string_view equate)
{
    for (const CapitalizationGroup& group : capitalizationGroups())
        if (equate == group.equate)
            return group;
    // An unknown equate falls back to the first group, which would give its check box that group's
    // caption; the equates in the display order must therefore match those in the table.
    return capitalizationGroups().front();
}

void buildCapitalizeControls(UtilityWindow& window, data::Globals& globals)
{
    QWidget& frame = window.window();
    auto* option = new QGroupBox(QStringLiteral("Process to Perform"), &frame);
    fw::WindowBase::setEquate(*option, "?CAPPROCESS");
    auto* optionLayout = new QVBoxLayout(option);
    auto* mixed = new QRadioButton(QStringLiteral("Set All Fields To Upper and Lower Case Like This"), option);
    fw::WindowBase::setEquate(*mixed, "?CAPPROCESS:Radio1");
    auto* capitals = new QRadioButton(QStringLiteral("SET ALL FIELDS TO UPPER CASE LIKE THIS"), option);
    fw::WindowBase::setEquate(*capitals, "?CAPPROCESS:Radio2");
    optionLayout->addWidget(mixed);
    optionLayout->addWidget(capitals);
    (globals.CAPPROCESS == 1 ? capitals : mixed)->setChecked(true);
    // Only this button is connected: the two exclude each other within the group box, so choosing
    // the other one switches this off and stores 0. Connecting after the initial setChecked keeps
    // the mere building of the window from writing to the global.
    QObject::connect(capitals, &QRadioButton::toggled,
                     [&globals](bool on) { globals.CAPPROCESS = on ? 1 : 0; });
    window.extras().addWidget(option);

    auto* files = new QGroupBox(QStringLiteral("Data Files To Be Changed"), &frame);
    fw::WindowBase::setEquate(*files, "?GROUP1");
    auto* filesLayout = new QVBoxLayout(files);
    for (std::string_view equate : CapitalizeCheckBoxOrder) {
        auto* box = new QCheckBox(QString::fromUtf8(capitalizeGroupOf(equate).checkBox), files);
        fw::WindowBase::setEquate(*box, equate);
        // Refers to the member of the globals itself, so the handler below stays valid after this
        // loop, as long as the globals outlive the window. A stored value other than 1 shows as
        // unticked and is left as it is until the user clicks.
        std::uint8_t& choice = capitalizeChoice(globals, equate);
        box->setChecked(choice == 1);
        QObject::connect(box, &QCheckBox::toggled, [&choice](bool on) { choice = on ? 1 : 0; });
        filesLayout->addWidget(box);
    }
    window.extras().addWidget(files);
}

bool confirmCapitalization(data::Session& session)
{
    Message message;
    message.caption = "Confirm Proceed with Process";
    message.text = "Are you sure you want to proceed |with this capitalization process?";
    message.icon = MessageIcon::Question;
    message.buttons = "&Yes|&No";
    // Buttons count from 1, so Escape answers 2, the same as No, and only an explicit Yes starts
    // the process.
    message.escapeButton = 2;
    return session.context().messages().ask(message) == 1;
}

std::vector<const CapitalizationGroup*> tickedCapitalizationGroups(data::Globals& globals)
{
    std::vector<const CapitalizationGroup*> ticked;
    // The groups follow the table's order, not that of the check boxes: with GL Accounts and
    // Vendor Records ticked, the vendors run first although their box stands lower.
    for (const CapitalizationGroup& group : capitalizationGroups())
        if (capitalizeChoice(globals, group.equate) == 1)
            ticked.push_back(&group);
    return ticked;
}

CapitalizationTally capitalsTally(const CapitalizationGroup& group, const CapitalsResult& result)
{
    CapitalizationTally tally;
    tally.name = group.checkBox;
    // Takes the records reached, not those kept: a group of 50 that failed after 7 shows 7 of 50,
    // although all 7 were rolled back.
    tally.done = result.reached;
    tally.total = result.total;
    switch (result.outcome) {
    case CapitalsOutcome::Converted: tally.outcome = CapitalizationTally::Outcome::Completed; break;
    case CapitalsOutcome::Refused: tally.outcome = CapitalizationTally::Outcome::Refused; break;
    case CapitalsOutcome::Failed: tally.outcome = CapitalizationTally::Outcome::Failed; break;
    }
    return tally;
}

// "&Proceed": the window stays open afterwards for another run.
void proceedWithCapitalization(data::Session& session, fw::WindowEnvironment& environment)
{
    data::Globals& globals = session.globals();
    const std::vector<const CapitalizationGroup*> groups = tickedCapitalizationGroups(globals);
    if (groups.empty()) {
        Message message;
        message.caption = "No Files Selected";
        message.text = "Please select at least one data file to process.";
        message.icon = MessageIcon::Information;
        session.context().messages().ask(message);
        return;
    }
    if (!confirmCapitalization(session))
        return;
    std::vector<CapitalizationTally> tallies;
    // The mode is read once, so all groups of a run are treated the same way.
    const bool capitals = globals.CAPPROCESS == 1;
    for (const CapitalizationGroup* group : groups) {
        if (capitals) {
            // Each group has its own transaction, so one that is refused or fails neither undoes
            // the groups before it nor stops those after it.
            tallies.push_back(capitalsTally(*group, convertGroupToCapitals(session, *group)));
            continue;
        }
        // Gives one tally per process, not per group, and goes on to the next process however the
        // last one ended. Each name must exist in the process table, because the lookup's answer
        // is dereferenced at once.
        for (const char* procedure : group->processes)
            tallies.push_back(runCapitalizationProcess(session, environment, *findCapitalizationProcess(procedure)));
    }
    session.context().messages().ask(capitalizationEndMessage(tallies));
}

} // namespace

int CapitalizeProcess(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "CapitalizeProcess";
    setup.title = "Capitalization";
    setup.prompt = "This process will change the case of all text fields in the selected data files. Please "
                   "select the type of change to be made and the files to be affected, then click proceed.";
    // Answers false in every case, whether the run went through, was declined or had nothing
    // ticked. The progress listener is not used, as the proper-case processes bring their own
    // windows.
    UtilityWindow window(session, environment, setup, [&session, &environment](const UtilityProgress::Listener&) {
        proceedWithCapitalization(session, environment);
        return false;
    });
    // The controls are added before run(), so the stored choices are already in place when the
    // window appears.
    buildCapitalizeControls(window, session.globals());
    return window.run();
}

} // namespace corlane::cormisc
