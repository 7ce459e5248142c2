/*
 * Runs a utility window that inserts one fiscal period into the calendar after a period the user
 * chooses. Choosing a period fills the entries with a proposal. Before the work, the entries are
 * read into a NewFiscalPeriod, checked and confirmed, and the work callback then reads them again
 * for the insertion itself. The callback, the cancel check and the signal handlers all share the
 * controls struct and the window on the stack of InsertFiscalPeriod, so they are valid only until
 * that function returns.
 */
#include "cormisc/utilities/moves/windows/InsertFiscalPeriodWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/utilities/moves/FiscalPeriodInsertion.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include <string>

namespace corlane::cormisc {

namespace {

// Pointers to the widgets that the callbacks read and write. They stay null until
// buildInsertionControls runs, and the widgets belong to their Qt parents, so nothing here is
// deleted.
struct InsertionControls {
    QComboBox* afterPeriod = nullptr;
    QLineEdit* description = nullptr;
    QLineEdit* quarter = nullptr;
    QLineEdit* beginDate = nullptr;
    QLineEdit* endDate = nullptr;
    QCheckBox* closing = nullptr;
    QLineEdit* label = nullptr;
    QLabel* currentFile = nullptr;
    QPushButton* cancel = nullptr;
};

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

// Makes one entry whose length limit and display width both come from width. The four extra
// characters leave room for the frame: a date of 8 gets 12 average character widths.
QLineEdit* insertionEntry(UtilityWindow& window, QWidget& parent, const char* equate, int width)
{
    auto* field = new QLineEdit(&parent);
    field->setMaxLength(width);
    field->setMaximumWidth(field->fontMetrics().averageCharWidth() * (width + 4));
    window.setEquate(*field, equate);
    return field;
}

// Date 0 means no date and shows as an empty entry; dateOf turns an empty entry back into 0, so
// the two agree in both directions.
std::string dateText(Date date)
{
    return date == 0 ? std::string() : format(Decimal(date), "@D1");
}

Date dateOf(const QLineEdit& field)
{
    const std::string text = field.text().trimmed().toStdString();
    return text.empty() ? 0 : static_cast<Date>(deformat(text, "@D1").toInt());
}

// Rebuilds the list from the calendar in ascending period order. Each item carries its period
// number as item data, which is what the other functions read, so the displayed text can change
// freely.
void fillPeriods(data::Session& session, QComboBox& list)
{
    list.clear();
    // The blank first item carries 0, meaning that no period is chosen. After a refill it is the
    // current item, so an old choice does not survive a run.
    list.addItem(QString(), 0);
    data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
    calendar.clear();
    calendar.setFirst(data::GLFISCAL::KeyFiscalPeriodUp);
    while (calendar.next() == 0)
        list.addItem(QStringLiteral("%1  %2")
                         .arg(calendar.rec().FiscalPeriod)
                         .arg(qt(std::string(calendar.rec().Description.clip()))),
                     calendar.rec().FiscalPeriod);
}

void buildInsertionControls(UtilityWindow& window, InsertionControls& c)
{
    QWidget& frame = window.window();
    auto* choice = new QFormLayout;
    c.afterPeriod = new QComboBox(&frame);
    window.setEquate(*c.afterPeriod, "?AFTERPERIOD");
    choice->addRow(QStringLiteral("Insert the new period after Period:"), c.afterPeriod);
    window.extras().addLayout(choice);

    auto* settings = new QGroupBox(QStringLiteral("Settings for New Fiscal Period"), &frame);
    auto* fields = new QFormLayout(settings);
    c.description = insertionEntry(window, *settings, "?LOC:DESCRIPTION", 15);
    c.quarter = insertionEntry(window, *settings, "?LOC:QUARTER", 1);
    c.beginDate = insertionEntry(window, *settings, "?LOC:BEGINDATE", 8);
    c.endDate = insertionEntry(window, *settings, "?LOC:ENDDATE", 8);
    c.closing = new QCheckBox(QStringLiteral("Year End Closing Period"), settings);
    window.setEquate(*c.closing, "?LOC:CLOSINGPERIOD");
    c.label = insertionEntry(window, *settings, "?LOC:LABEL", 5);
    fields->addRow(QStringLiteral("Description"), c.description);
    fields->addRow(QStringLiteral("P/R Quarter"), c.quarter);
    fields->addRow(QStringLiteral("Begin Date"), c.beginDate);
    fields->addRow(QStringLiteral("End Date"), c.endDate);
    fields->addRow(QString(), c.closing);
    fields->addRow(QStringLiteral("Report Label"), c.label);
    window.extras().addWidget(settings);

    c.currentFile = new QLabel(&frame);
    window.setEquate(*c.currentFile, "?CURRENTFILE");
    c.currentFile->hide();
    window.extras().addWidget(c.currentFile);
    c.cancel = new QPushButton(QStringLiteral("Cancel"), &frame);
    window.setEquate(*c.cancel, "?CANCEL");
    c.cancel->hide();
    window.extras().addWidget(c.cancel);
}

// A quarter of 0 is shown as blank, and enteredPeriod reads a blank quarter as 0 again.
void showProposal(const InsertionControls& c, const NewFiscalPeriod& proposal)
{
    c.description->setText(qt(proposal.description));
    c.label->setText(qt(proposal.label));
    c.beginDate->setText(qt(dateText(proposal.begin)));
    c.endDate->setText(qt(dateText(proposal.end)));
    c.quarter->setText(proposal.quarter == 0 ? QString() : QString::number(proposal.quarter));
    c.closing->setChecked(proposal.closing != 0);
}

// Reads the entries as they stand, without checking them; text that is no number gives 0. The
// quarter fits its byte because its entry takes a single character.
NewFiscalPeriod enteredPeriod(const InsertionControls& c)
{
    NewFiscalPeriod period;
    period.afterPeriod = static_cast<std::uint16_t>(c.afterPeriod->currentData().toUInt());
    period.description = c.description->text().trimmed().toStdString();
    period.label = c.label->text().trimmed().toStdString();
    period.begin = dateOf(*c.beginDate);
    period.end = dateOf(*c.endDate);
    period.quarter = static_cast<std::uint8_t>(c.quarter->text().toUInt());
    period.closing = c.closing->isChecked() ? 1 : 0;
    return period;
}

// Without buttons the message keeps its own default button set, and defaultButton is then ignored.
// The answer is the number of the button pressed, counted from 1.
int askInsertion(data::Session& session, const char* caption, const char* text, MessageIcon icon,
                 const char* buttons = nullptr, int defaultButton = 1)
{
    Message message;
    message.caption = caption;
    message.text = text;
    message.icon = icon;
    if (buttons != nullptr) {
        message.buttons = buttons;
        message.defaultButton = defaultButton;
    }
    return session.context().messages().ask(message);
}

// Stops at the first problem found and shows it, so the question about inserting comes only for a
// period that passed. No is the default button, and only Yes, answer 1, lets the work start.
bool checkAndConfirm(data::Session& session, const NewFiscalPeriod& period)
{
    if (const std::optional<FiscalPeriodProblem> problem = checkNewFiscalPeriod(session, period)) {
        askInsertion(session, problem->caption.c_str(), problem->text.c_str(), MessageIcon::Information);
        return false;
    }
    return askInsertion(session, "Confirm Inserting Fiscal Period",
                        "The process of inserting a new fiscal period is |not reversible. Are you sure you want to "
                        "insert |a new fiscal period at this time?",
                        MessageIcon::Question, "&Yes|&No", 2) == 1;
}

} // namespace

int InsertFiscalPeriod(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "InsertFiscalPeriod";
    setup.title = "Insert a Fiscal Period";
    setup.prompt = "This utility will insert a new fiscal period between two existing fiscal periods.  The main "
                   "reason for doing this is to insert a Year End period between the final period of the fiscal "
                   "year and the first period of the subsequent fiscal year.";
    setup.keepsPlacement = true;
    InsertionControls controls;
    // The work callback needs the window for its cancel check but is itself an argument of the
    // window's constructor, so it reaches the window through this pointer, set right after
    // construction.
    UtilityWindow* shown = nullptr;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener& listener) {
        FiscalPeriodInsertion insertion(session);
        insertion.progress().setListener(listener);
        insertion.setFileListener([&controls](const std::string& file) { controls.currentFile->setText(qt(file)); });
        // The question appears only when a cancel request is waiting. takeCancelRequest stands
        // first so that the user is not asked at every check, and answering No lets the insertion
        // go on.
        insertion.setCancelCheck([&] {
            return shown->takeCancelRequest() &&
                   askInsertion(session, "Confirm Cancel", "Cancel the process?", MessageIcon::Question, "&Yes|&No",
                                2) == 1;
        });
        // Cancel and the file name are visible only while the insertion runs; both are hidden
        // again whatever its outcome.
        controls.cancel->show();
        controls.currentFile->show();
        const FiscalPeriodInsertion::Outcome outcome = insertion.run(enteredPeriod(controls));
        controls.cancel->hide();
        controls.currentFile->hide();
        // The calendar may have changed, so the list is read again before the outcome is reported.
        fillPeriods(session, *controls.afterPeriod);
        return outcome == FiscalPeriodInsertion::Outcome::Inserted;
    });
    // Must be set before window.run(), since the cancel check follows this pointer without testing
    // it.
    shown = &window;
    // The list is filled from GLFISCAL, so the table has to be open before the controls are built.
    // If it cannot be opened, the window is never run.
    if (!openUtilityTables(session, {&data::GLFISCAL::def()}))
        return data::RequestCancelled;
    buildInsertionControls(window, controls);
    fillPeriods(session, *controls.afterPeriod);
    // The activated signal comes from a choice by the user and not from code, so refilling the
    // list does not overwrite the entries with a proposal. Going back to the blank item leaves the
    // entries as they are.
    QObject::connect(controls.afterPeriod, &QComboBox::activated, [&] {
        const auto after = static_cast<std::uint16_t>(controls.afterPeriod->currentData().toUInt());
        if (after != 0)
            showProposal(controls, proposeYearEnd(session, after));
    });
    // The click only records a request; the running insertion picks it up at its next cancel
    // check.
    QObject::connect(controls.cancel, &QPushButton::clicked, [&window] { window.requestCancel(); });
    window.setBeforeWork([&] { return checkAndConfirm(session, enteredPeriod(controls)); });
    if (session.globals().GLO_AUDIBLEBEEPS != 0)
        QApplication::beep();
    askInsertion(session, "***  DO  NOT  ADD  FISCAL  PERIODS  HERE!  ***",
                 "To add new fiscal periods because you ran out|out of periods in normal operation, select|'Fiscal "
                 "Periods' from the General Ledger Menu,|and click the Add button",
                 MessageIcon::Exclamation);
    return window.run();
}

} // namespace corlane::cormisc
