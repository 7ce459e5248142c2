/*
 * Asks which notes, or employment history entries, to print, then prints them. The choices live in
 * the options returned by ProgramNotesPrintOptions: init loads them into the controls and
 * takeCompleted stores them back before calling PrintNotes, which is not passed them as arguments.
 * A right click on Print offers preview or direct printing; both end by pressing the same Print
 * button, with GLO_PRINTPREVIEW carrying the difference. Dates pass between fields and options
 * through printDateText and printDateOf, where 0 and an empty field mean the same.
 */
#include "cormisc/organiser/windows/LimitPrintNotes.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/DateFieldKeys.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/NotesPrintSelection.h"
#include "cormisc/organiser/PrintNotes.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "cormisc/resources/windows/IconImages.h"
#include "cormisc/transfer/reportexport/windows/ReportExport.h"
#include "framework/core/DialogPort.h"
#include "framework/core/PopupMenu.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

// The date as the field shows it, without the picture's leading blank.
QString printDateText(Date date)
{
    // A zero date is shown as an empty field, which printDateOf turns back into 0, so an unset
    // date survives opening and printing unchanged.
    if (date == 0)
        return QString();
    const std::string shown = format(Decimal(date), "@d1");
    return QString::fromStdString(clip(left(shown, static_cast<int>(shown.size()))));
}

// The reverse of printDateText, using the same "@d1" picture; the two must keep the same picture
// or a date would change on its way through the field.
Date printDateOf(const QLineEdit& entry)
{
    const std::string text = clip(entry.text().toStdString());
    return text.empty() ? 0 : static_cast<Date>(deformat(text, "@d1").toInt());
}

// The menu a right click on Print opens; its icons are "~preview.ico", "~print.ico" and
// "~cross.ico".
constexpr const char* LimitPrintMenuItems =
    "&Preview the Report to Screen|Print Report Directly to Default Printer|Cancel";
// Choices count from 1 in the order of the items between the bars, so Cancel is 3. Reordering the
// menu text means changing these numbers too.
constexpr int LimitPrintMenuPreview = 1;
constexpr int LimitPrintMenuPrinter = 2;

// Hands a right click with the mouse on the watched button to the window.
class LimitPrintRightClick : public QObject {
public:
    explicit LimitPrintRightClick(std::function<void(int, int)> click) : click_(std::move(click)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return QObject::eventFilter(watched, event);
        // The position is passed on in screen coordinates, and returning true ends the event here
        // so that the button does not handle it as well.
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        click_(menu->globalPos().x(), menu->globalPos().y());
        return true;
    }

private:
    std::function<void(int, int)> click_;
};

// Sets up the controls once, in wording that depends on history_, and leaves the printing to
// takeCompleted, which Print reaches as the OK control.
class LimitPrintNotesWindow : public CormiscWindow {
public:
    LimitPrintNotesWindow(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer)
        : CormiscWindow(session, environment, "LimitPrintNotes"), printer_(printer),
          history_(clip(session.globals().JOBFIELD.str()) == "EmployeeH")
    {
        buildControls();
        setIconImage(window(), "note.ico");
        setOkControl("?Print");
        onAccepted("?PopCalendar", [this] { pickDate(*from_); });
        onAccepted("?PopCalendar:2", [this] { pickDate(*to_); });
        // The key handlers need the fields that buildControls creates, so they can only be made
        // after it.
        fromKeys_ = std::make_unique<DateFieldKeys>(*from_, dateActions(*from_));
        toKeys_ = std::make_unique<DateFieldKeys>(*to_, dateActions(*to_));
        // The filter is a member of this window and the button does not own it.
        control<QPushButton>("?Print")->installEventFilter(&printClick_);
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        const NotesPrintOptions& options = ProgramNotesPrintOptions();
        // The stored print type is used directly as an index, so it must be 0 to 3 and follow the
        // order of the radio buttons.
        radios_[static_cast<std::size_t>(options.printType)]->setChecked(true);
        from_->setText(printDateText(options.dateFrom));
        to_->setText(printDateText(options.dateTo));
        // Needed here because setChecked does not emit idClicked, which is sent only for a user's
        // click; without it the date group would not match the loaded choice.
        enableDates();
        return fw::Level::Benign;
    }

    fw::Level takeCompleted() override
    {
        // This is a reference to the shared options, not a copy, so the choices made now are also
        // the ones shown when the window next opens.
        NotesPrintOptions& options = ProgramNotesPrintOptions();
        options.printType = static_cast<NotesPrintType>(types_->checkedId());
        // Both dates are kept whichever radio is chosen; a disabled field still returns its text.
        options.dateFrom = printDateOf(*from_);
        options.dateTo = printDateOf(*to_);
        // Stays null when the caller gave no printer, and PrintNotes then receives a null pointer
        // for its output.
        std::unique_ptr<PreviewedPostingReports> output;
        if (printer_ != nullptr)
            output = std::make_unique<PreviewedPostingReports>(session(), environment(), *printer_);
        // A PDF that could not be written is told; the window closes as it would have.
        const auto exportLines = [this] { ReportExport(session(), environment()); };
        if (const PostingStepResult written = PrintNotes(session(), output.get(), exportLines); written.failed()) {
            Message message;
            message.text = written.text;
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
        }
        // A direct print from the menu sets the switch to 0 for one run, and this turns it on
        // again. Any value other than 0 is left alone.
        if (session().globals().GLO_PRINTPREVIEW == 0)
            session().globals().GLO_PRINTPREVIEW = 1;
        return CormiscWindow::takeCompleted();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(history_ ? QStringLiteral("Print Employment History") : QStringLiteral("Print Notes"));
        auto* prompt = new QLabel(history_ ? QStringLiteral("Select History Entries to be Printed")
                                           : QStringLiteral("Select Notes to be Printed"),
                                  &frame);
        // Both sets of texts list the choices in the same order, since the position, not the
        // wording, decides which print type is stored.
        const std::array<const char*, 4> texts = history_
                                                     ? std::array<const char*, 4>{"Print Highlighted History Entry",
                                                                                  "Print All History Entries",
                                                                                  "Print Tagged History Entries",
                                                                                  "Print for Selected Dates"}
                                                     : std::array<const char*, 4>{"Print Highlighted Note", "Print All Notes",
                                                                                  "Print Tagged Notes",
                                                                                  "Print for Selected Dates"};
        types_ = new QButtonGroup(&frame);
        auto* options = new QVBoxLayout;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            radios_[i] = new QRadioButton(QString::fromUtf8(texts[i]), &frame);
            setEquate(*radios_[i], "?PrintType:Radio" + std::to_string(i + 1));
            // The button id is the value later cast to NotesPrintType, while the control name
            // counts from 1: the button at index 3 has id 3 and is named "?PrintType:Radio4".
            types_->addButton(radios_[i], static_cast<int>(i));
            options->addWidget(radios_[i]);
        }
        QObject::connect(types_, &QButtonGroup::idClicked, &frame, [this](int) { enableDates(); });
        dates_ = new QGroupBox(QStringLiteral("Dates"), &frame);
        setEquate(*dates_, "?DateGroup");
        // The fields and calendar buttons are children of the group box, so enabling or disabling
        // the box covers them all at once.
        from_ = new QLineEdit(dates_);
        setEquate(*from_, "?DateFrom");
        to_ = new QLineEdit(dates_);
        setEquate(*to_, "?DateTo");
        auto* grid = new QGridLayout(dates_);
        grid->addWidget(new QLabel(QStringLiteral("From"), dates_), 0, 0);
        grid->addWidget(from_, 0, 1);
        QPushButton* fromCalendar = makeButton(*dates_, "?PopCalendar", "", "", "");
        setIconImage(*fromCalendar, "calendar.ico");
        grid->addWidget(fromCalendar, 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("To"), dates_), 1, 0);
        grid->addWidget(to_, 1, 1);
        QPushButton* toCalendar = makeButton(*dates_, "?PopCalendar:2", "", "", "");
        setIconImage(*toCalendar, "calendar.ico");
        grid->addWidget(toCalendar, 1, 2);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* print = makeButton(frame, "?Print", "&Print", "", "");
        print->setDefault(true);
        buttons->addWidget(print);
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addLayout(options);
        layout->addWidget(dates_);
        layout->addLayout(buttons);
        frame.resize(320, 280);
    }

    // Dates can be entered only while the selected-dates choice is checked. It runs from init and
    // after each click on a radio button.
    void enableDates() { dates_->setEnabled(types_->checkedId() == static_cast<int>(NotesPrintType::Dates)); }

    // Gives the key handler of one field its ways to read, write and pick a date. The functions
    // hold a reference to the field, so the field must exist for as long as they can be called.
    DateFieldActions dateActions(QLineEdit& entry)
    {
        DateFieldActions actions;
        actions.read = [&entry] { return printDateOf(entry); };
        actions.write = [&entry](Date date) { entry.setText(printDateText(date)); };
        actions.openCalendar = [this, &entry] { pickDate(entry); };
        actions.today = [this] { return session().context().today(); };
        return actions;
    }

    // Preview presses Print; the printer choice prints without the previewer (Print puts the
    // preview switch back afterwards); Cancel, or no choice, does nothing.
    void printMenu(int x, int y)
    {
        fw::PopupMenu* menu = environment().popupMenu();
        if (menu == nullptr)
            return;
        const int choice = menu->choose(LimitPrintMenuItems, x, y);
        // The switch must be set before Print is pressed, because the press is what starts the
        // printing. The preview choice leaves the switch as it stands.
        if (choice == LimitPrintMenuPrinter)
            session().globals().GLO_PRINTPREVIEW = 0;
        if (choice == LimitPrintMenuPreview || choice == LimitPrintMenuPrinter)
            press("?Print");
    }

    void pickDate(QLineEdit& entry)
    {
        // The field's present date is the starting value and the chosen one comes back in the same
        // variable. If the dialog returns false, the field keeps its text.
        Date date = printDateOf(entry);
        if (environment().dialogs().chooseDate("Select a Date", date))
            entry.setText(printDateText(date));
    }

    // May be null, and is not owned by the window.
    fw::ReportPrintPort* printer_;
    const bool history_;
    QButtonGroup* types_ = nullptr;
    std::array<QRadioButton*, 4> radios_{};
    QGroupBox* dates_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    std::unique_ptr<DateFieldKeys> fromKeys_;
    std::unique_ptr<DateFieldKeys> toKeys_;
    // The function captures this window and runs only on a later click, when the constructor has
    // finished.
    LimitPrintRightClick printClick_{[this](int x, int y) { printMenu(x, y); }};
};

} // namespace

// Returns nothing: a failed print is reported to the user from inside the window, not to the
// caller.
void LimitPrintNotes(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer)
{
    LimitPrintNotesWindow window(session, environment, printer);
    window.run();
}

} // namespace corlane::cormisc
