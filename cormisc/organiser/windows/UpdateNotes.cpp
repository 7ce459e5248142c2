/*
 * Runs the form of one NOTES row: date, subject, text and a list of special behaviours that
 * depends on the note's kind. For a new note, init fills the row from the hand-over globals before
 * the base form starts, and afterwards loads the SYSTEMS record the list needs. While the window
 * is open the tags live in rows_ and tagged_, which share one index with the list on screen;
 * validate writes them back to the row as letters. The date keys and the calendar work through the
 * row, storing the entries first and displaying them again after a change.
 */
#include "cormisc/organiser/windows/UpdateNotes.h"

#include "cordata/Session.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/frame/windows/CaseModeEntry.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/DateFieldKeys.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/KeyNavigationClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/NoteBehaviors.h"
#include "cormisc/organiser/NoteRecord.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/KeyCodes.h"
#include "framework/UpdateForm.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr int NoteHeadingWidth = 20;

class UpdateNotesWindow : public fw::UpdateForm {
public:
    UpdateNotesWindow(data::Session& session, fw::WindowEnvironment& environment)
        : UpdateForm(session, environment, "UpdateNotes", data::NOTES::def())
    {
        buildControls();
        setTitles({"Adding a Note", "Changing a Note", "Update the Notes File", "View Record"});
        setIconImage(window(), "note.ico");
        setHelpPage("DM_Notes.htm#dm_adding_or_changing_a_note");
        bind("NOTE:Date", {}, "@d1b");
        onAccepted("?TagButton", [this] { flipTag(behaviors_->currentItem()); });
        onAccepted("?PopCalendar", [this] { pickDate(); });
        onAccepted("?Help", [this] { openHelp(); });
        setHistoryKey(fw::CtrlKeyCode + fw::ApostropheKeyCode);
        addHistoryField("NOTE:Date");
        addHistoryField("NOTE:Heading");
        addHistoryField("NOTE:Note");
    }

protected:
    fw::Level init() override
    {
        // The owner of a new note is read from the hand-over globals before the form starts.
        const std::string kind = session().globals().JOBFIELD.str();
        const std::string id = session().globals().REPORTFILTER.str();
        // Asks the thread's GLOBALREQUEST directly because the base init has not run yet; later
        // steps use request().
        if (session().thread().GLOBALREQUEST == data::InsertRecord)
            PrimeNewNote(session(), kind, id);
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        // Must come before showBehaviors, which takes SalesOrderName from the SYSTEMS buffer.
        ReadSystemsRecord(session());
        showBehaviors();
        const data::NOTES::Record& note = session().rec<data::NOTES>();
        enteredBy_->setText(QString::fromStdString(NoteEnteredBy(session(), note.UserID.str())));
        // A viewed note keeps its list visible but locked. flipTag checks the request again for
        // itself.
        if (request() == data::ViewRecord) {
            behaviors_->setEnabled(false);
            control<QPushButton>("?TagButton")->setEnabled(false);
        }
        // Starting on the date also lets an empty date take today's, through todayWhenEmpty in
        // dateActions.
        control<QLineEdit>("NOTE:Date")->setFocus(Qt::OtherFocusReason);
        return fw::Level::Benign;
    }

    void open() override
    {
        UpdateForm::open();
        // Null when the environment offers no popup menu; the subject then works without a case
        // mode.
        if (headingCase_)
            headingCase_->start();
    }

    // An empty note is refused and the cursor goes back to the date, with nothing below carried
    // out. Otherwise the tags are turned into letters on the row; until then a change of tags
    // exists just in tagged_.
    bool validate() override
    {
        data::NOTES::Record& note = session().rec<data::NOTES>();
        if (NoteIsEmpty(note)) {
            control<QLineEdit>("NOTE:Date")->setFocus(Qt::OtherFocusReason);
            return false;
        }
        SetNoteBehaviors(note, BehaviorLetters(rows_, tagged_));
        headingAutoFill_->remember();
        // A sort number is asked for at this late point, so a note refused above never asks for
        // one, and a changed note keeps the number it has. An answer other than 0 leaves SortID as
        // it was and does not stop the save.
        if (request() == data::InsertRecord) {
            std::int32_t sortId = 0;
            if (NextNoteSortID(session(), sortId) == 0)
                note.SortID = sortId;
        }
        return true;
    }

    void kill() override
    {
        if (headingCase_)
            headingCase_->kill();
        popup_.kill();
        UpdateForm::kill();
    }

    void startHelpers() override { keys_.setAlerts(false); }
    void stopHelpers() override { keys_.kill(); }

private:
    void buildControls()
    {
        QDialog& frame = window();
        auto* grid = new QGridLayout;
        auto* date = new QLineEdit(&frame);
        setEquate(*date, "NOTE:Date");
        // The keys get callbacks that use this form, so dateKeys_ is kept as a member and does not
        // outlive it.
        dateKeys_ = std::make_unique<DateFieldKeys>(*date, dateActions());
        heading_ = new QLineEdit(&frame);
        setEquate(*heading_, "NOTE:Heading");
        heading_->setMaxLength(NoteHeadingWidth);
        headingAutoFill_ = std::make_unique<AutoEntryField>(*this, *heading_, "UpdateNotes");
        // The case helper needs a menu to work with. Without one it is not made, which is why open
        // and kill test the pointer.
        if (fw::PopupMenu* menu = environment().popupMenu(); menu != nullptr)
            headingCase_ = std::make_unique<CaseModeEntry>(*this, *heading_, "NOTE:Heading", *menu);
        auto* text = new QPlainTextEdit(&frame);
        setEquate(*text, "NOTE:Note");
        auto* calendar = makeButton(frame, "?PopCalendar", "", "", "");
        setIconImage(*calendar, "calendar.ico");
        grid->addWidget(new QLabel(QStringLiteral("Date"), &frame), 0, 0);
        grid->addWidget(date, 0, 1);
        grid->addWidget(calendar, 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("Subject"), &frame), 1, 0);
        grid->addWidget(heading_, 1, 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Note"), &frame), 2, 0, Qt::AlignTop);
        grid->addWidget(text, 2, 1, 1, 2);

        behaviorsPrompt_ = new QLabel(QStringLiteral("Special Behaviors"), &frame);
        tagPrompt_ = new QLabel(QStringLiteral("(tag all that apply)"), &frame);
        behaviors_ = new QTreeWidget(&frame);
        setEquate(*behaviors_, "?ReminderList");
        // Column 0 holds the tag mark and column 1 the text of the behaviour.
        behaviors_->setColumnCount(2);
        behaviors_->setHeaderHidden(true);
        behaviors_->setRootIsDecorated(false);
        // A click on the mark flips the tag. A click on the text just selects the line, which the
        // Tag/Untag button can then flip.
        QObject::connect(behaviors_, &QTreeWidget::itemClicked, &frame, [this](QTreeWidgetItem* item, int column) {
            if (column == 0)
                flipTag(item);
        });
        auto* tag = makeButton(frame, "?TagButton", "Tag/Untag", "", "");
        grid->addWidget(behaviorsPrompt_, 3, 0);
        grid->addWidget(tagPrompt_, 3, 1);
        grid->addWidget(behaviors_, 4, 0, 1, 3);
        grid->addWidget(tag, 5, 2);

        enteredBy_ = new QLabel(&frame);
        setEquate(*enteredBy_, "?UserName");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(new QLabel(QStringLiteral("Entered by"), &frame));
        buttons->addWidget(enteredBy_, 1);
        QPushButton* ok = makeButton(frame, "?OK", "OK", "", "");
        ok->setDefault(true); // F10 presses it
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "Cancel", "", ""));
        buttons->addWidget(makeButton(frame, "?Help", "Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(grid, 1);
        layout->addLayout(buttons);
        frame.resize(520, 300);
        keys_.addException("?OK");
    }

    // The behaviours of the note's kind, tagged as its letters say; hidden for a kind without.
    void showBehaviors()
    {
        const data::NOTES::Record& note = session().rec<data::NOTES>();
        // The lines offered depend on the note's kind and on the company's own name for sales
        // orders. tagged_ must have an entry for every line, as the loop below reads it by the
        // same index without a check.
        rows_ = NoteBehaviorsOf(note.Filename.str(), session().rec<data::SYSTEMS>().SalesOrderName.str());
        tagged_ = TaggedBehaviors(rows_, note.Behaviors.str());
        behaviors_->clear();
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            auto* item = new QTreeWidgetItem(behaviors_);
            item->setText(1, QString::fromStdString(rows_[row].text));
            showTag(*item, tagged_[row]);
        }
        // A kind without behaviours hides the list, its two prompts and the button together. The
        // loop variable shares its name with control<>(), which works because the variable is not
        // yet in scope inside the braces.
        const bool any = !rows_.empty();
        for (QWidget* control : {static_cast<QWidget*>(behaviors_), static_cast<QWidget*>(behaviorsPrompt_),
                                 static_cast<QWidget*>(tagPrompt_), control<QWidget>("?TagButton")})
            control->setVisible(any);
        // Gives the Tag/Untag button a current line to work on from the start.
        if (any)
            behaviors_->setCurrentItem(behaviors_->topLevelItem(0));
        // The width stays at 520; the height is 460 with the list and 300 without it.
        window().resize(520, any ? 460 : 300);
    }

    // The star is what the list shows. The icon's name is merely kept as data under Qt::UserRole,
    // which the tree's standard drawing does not use.
    void showTag(QTreeWidgetItem& item, bool tagged)
    {
        item.setText(0, tagged ? QStringLiteral("*") : QString());
        item.setData(0, Qt::UserRole, tagged ? QStringLiteral("~Checkon.ico") : QStringLiteral("~Checkoff.ico"));
    }

    // Serves both the click and the button. The item is null when the list has no current line,
    // and a note being viewed is never changed.
    void flipTag(QTreeWidgetItem* item)
    {
        if (item == nullptr || request() == data::ViewRecord)
            return;
        // The position in the list is the index into tagged_. Flipping the third line turns
        // tagged_[2] from false to true and puts a star in front of it; an item that is not at the
        // top level gives -1 and is ignored.
        const int row = behaviors_->indexOfTopLevelItem(item);
        if (row < 0 || static_cast<std::size_t>(row) >= tagged_.size())
            return;
        tagged_[static_cast<std::size_t>(row)] = !tagged_[static_cast<std::size_t>(row)];
        showTag(*item, tagged_[static_cast<std::size_t>(row)]);
    }

    // The date keys work on the date as the field shows it, and an empty date takes today's as
    // the field gets the focus.
    DateFieldActions dateActions()
    {
        DateFieldActions actions;
        // Stores the entries first, so a date typed but not yet accepted is the one the key works
        // on.
        actions.read = [this] {
            acceptAll();
            return session().rec<data::NOTES>().Date;
        };
        // The new date goes into the row, and display brings it from there to the field.
        actions.write = [this](Date date) {
            session().rec<data::NOTES>().Date = date;
            display();
        };
        actions.openCalendar = [this] { pickDate(); };
        actions.today = [this] { return session().context().today(); };
        actions.todayWhenEmpty = true;
        return actions;
    }

    // acceptAll comes first so that the calendar opens on the date on screen and text typed in the
    // other fields is in the row before display shows it again.
    void pickDate()
    {
        acceptAll();
        data::NOTES::Record& note = session().rec<data::NOTES>();
        // The calendar works on a copy. When it is cancelled the row keeps its date.
        Date date = note.Date;
        if (environment().dialogs().chooseDate("Select a Date", date))
            note.Date = date;
        display();
    }

    QLineEdit* heading_ = nullptr;
    QTreeWidget* behaviors_ = nullptr;
    QLabel* behaviorsPrompt_ = nullptr;
    QLabel* tagPrompt_ = nullptr;
    QLabel* enteredBy_ = nullptr;
    // Filled together by showBehaviors and read together by validate, so the two vectors must keep
    // the same length and order.
    std::vector<NoteBehavior> rows_;
    std::vector<bool> tagged_;
    std::unique_ptr<AutoEntryField> headingAutoFill_;
    KeyNavigationClass keys_{*this};
    ClipboardPopupAlert popup_{*this};
    std::unique_ptr<CaseModeEntry> headingCase_;
    std::unique_ptr<DateFieldKeys> dateKeys_;
};

} // namespace

// For an insert, the caller must have put the note's kind in JOBFIELD and the owner's id in
// REPORTFILTER; for other requests init does not use them.
void UpdateNotes(data::Session& session, fw::WindowEnvironment& environment)
{
    UpdateNotesWindow form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
