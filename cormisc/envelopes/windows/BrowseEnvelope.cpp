/*
 * Shows the list of saved envelope and label formats and lets the user add, change, delete and
 * print them. The constructor builds the controls, ties them to a BrowseClass over APLIMITS and
 * connects the buttons and keys; init then opens the tables and open fills the list. Adding asks
 * for the kind first and keeps it in formatType_, which the priming and form callbacks read to
 * choose between envelope and label. Printing loads the highlighted record and hands its id and
 * kind to printSavedFormat.
 */
#include "cormisc/envelopes/windows/EnvelopeWindows.h"

#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/APLIMITS.h"
#include "cormisc/envelopes/EnvelopeFormat.h"
#include "cormisc/envelopes/windows/FormatFormParts.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/BrowseClass.h"
#include "framework/KeyCodes.h"
#include "framework/core/PopupMenu.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace corlane::cormisc {

namespace {

constexpr int EnvelopeListInsertKey = 45;
constexpr const char* EnvelopePrintMenu =
    "&Preview the Report to Screen|Print Report Directly to Default Printer|Cancel";

class BrowseEnvelopeWindow : public CormiscWindow {
public:
    BrowseEnvelopeWindow(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, "BrowseEnvelope"), registry_(registry)
    {
        // Comes first because the browse is built on list_, and the handlers and print menu below
        // refer to buttons by their names.
        buildControls();
        browse_ = std::make_unique<fw::BrowseClass>(*this, *list_, data::APLIMITS::def());
        // The insert slot is left blank, since the Add button must run add() and ask for the kind
        // before the browse starts an insert.
        browse_->setControls({"", "?Change", "?Delete", ""});
        browse_->addSortOrder(data::APLIMITS::KeyReportTitle);
        browse_->setFilter(std::string(FormatRowFilter));
        browse_->addColumn("APL:ReportTitle", "160L(2)|M~Report Title~@s40@");
        browse_->addColumn("APL:UserID", "44L(2)|M~User ID~@s10@");
        browse_->addColumn("APL:ModifyDate", "48R(2)|M~Modify Date~@d1b@");
        // Both callbacks depend on formatType_: primeFormat fills a new record for that kind, and
        // openForm picks the form that edits it.
        browse_->setUpdateProcedure([this] { openForm(); });
        browse_->setPrimeRecord([this] { primeFormat(); });

        setOkControl({});
        setCancelControl({});
        onAccepted("?Insert", [this] { add(); });
        onAccepted("?Print", [this] { print(); });
        onAccepted("?Help", [this] { openHelp(); });
        onAccepted("?Close", [this] {
            // A caller that opened the list to select a record gets a cancelled result from Close,
            // so it does not take the close for a choice; other callers get a completed one.
            this->close(request() == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
        });
        // The keys press the button itself, so they take the same path as a click, the question
        // about the kind included.
        onAlertKey(EnvelopeListInsertKey, [this] { press("?Insert"); });
        onAlertKey(fw::AltKeyCode + fw::letterKeyCode('I'), [this] { press("?Insert"); });
        offerPrintChoices();
    }

protected:
    fw::Level init() override
    {
        // The base window must start well first; any other level is handed straight back and no
        // table is opened.
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        setHelpTopic("BrowseEnvelope");
        data::RelationManager relations(session(), data::APLIMITS::def());
        // A failed open is reported to the user here, and the Notify level tells the caller that
        // the window could not start.
        if (const int code = relations.open(); code != 0) {
            session().errorHandler().tableError(data::APLIMITS::def(), code, "Opening", session().errorText());
            return fw::Level::Notify;
        }
        return fw::Level::Benign;
    }

    void open() override
    {
        WindowBase::open();
        // The list is opened after the base window, and relies on init having opened the tables.
        browse_->open();
    }

    void startHelpers() override
    {
        CormiscWindow::startHelpers();
        columns_.init();
        columns_.addList(*list_);
    }

    void stopHelpers() override
    {
        // Undone in the reverse order of startHelpers: the column helper lets go of the list
        // before the base helpers stop.
        columns_.kill();
        CormiscWindow::stopHelpers();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Envelope & Label Printing"));
        locator_ = new QLineEdit(&frame);
        setEquate(*locator_, "?LOC:LOCATOR");
        locator_->setMaxLength(20);
        // textEdited fires for the user's typing and not for text set by code, so the highlight
        // moves just when someone searches.
        QObject::connect(locator_, &QLineEdit::textEdited, locator_, [this](const QString& typed) { locate(typed); });
        list_ = new QTableView(&frame);
        setEquate(*list_, "?BROWSE:1");
        auto* find = new QHBoxLayout;
        find->addWidget(new QLabel(QStringLiteral("Locate:"), &frame));
        find->addWidget(locator_, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?Insert", "&Add", "", ""));
        buttons->addWidget(makeButton(frame, "?Change", "&Change", "", ""));
        buttons->addWidget(makeButton(frame, "?Delete", "&Delete", "", ""));
        buttons->addWidget(makeButton(frame, "?Print", "&Print", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?Close", "&Close", "", ""));
        buttons->addWidget(makeButton(frame, "?Help", "&Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(find);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(520, 360);
        keys().addException("?BROWSE:1");
    }

    // The highlight moves to the first title that begins with what was typed.
    void locate(const QString& typed)
    {
        const QAbstractItemModel* model = list_->model();
        // An empty search has to stop here, because each title begins with an empty string and the
        // highlight would jump to the first row.
        if (model == nullptr || typed.isEmpty())
            return;
        for (int row = 0; row < model->rowCount(); ++row) {
            // Column 0 is the report title, the first column added, and case is ignored. When no
            // title matches, the loop ends and the highlight stays where it was.
            if (model->index(row, 0).data().toString().startsWith(typed, Qt::CaseInsensitive)) {
                list_->selectRow(row);
                return;
            }
        }
    }

    // The kind of a new format is asked first; a cancel adds nothing. The kind is this window's
    // own, so two lists open at once never mix their choices.
    void add()
    {
        // Must be set before askInsert, whose callbacks read it. After a cancel it holds "Cancel"
        // until the next add or form opening replaces it.
        formatType_ = PickType(session(), environment(), "Cancel");
        if (formatType_ == "Cancel")
            return;
        browse_->askInsert();
    }

    void primeFormat()
    {
        data::APLIMITS::Record& row = session().rec<data::APLIMITS>();
        const std::string user = session().globals().USERID.str();
        const Date today = session().context().today();
        // Anything that is not the envelope kind is primed as a label; openForm splits the same
        // way, so record and form agree.
        if (formatType_ == EnvelopeFormatReport)
            primeEnvelopeFormat(row, user, today);
        else
            primeLabelFormat(row, user, today);
    }

    void openForm()
    {
        data::Session& session = this->session();
        // A new record keeps the kind picked in add(). For a change or delete the kind comes from
        // the first ten characters of the record's Report field, replacing what an earlier add
        // left behind.
        if (session.thread().GLOBALREQUEST != data::InsertRecord)
            formatType_ = session.rec<data::APLIMITS>().Report.str().substr(0, 10);
        if (formatType_ == EnvelopeFormatReport)
            UpdateEnvelope(session, environment(), registry_);
        else
            UpdateLabel(session, environment(), registry_);
    }

    void print()
    {
        // With nothing in the list there is no record to print, so the user is told to create a
        // format first.
        if (list_->model() == nullptr || list_->model()->rowCount() == 0) {
            Message message;
            message.caption = "No Report Format Selected";
            message.text = "This report cannot be printed without first creating |a 'Report Format' with the desired "
                           "report limits.|Press the Insert button to create a report format.";
            message.icon = MessageIcon::Exclamation;
            message.buttons = "&OK";
            session().context().messages().ask(message);
            return;
        }
        // Loads the highlighted row into the session's APLIMITS record, which the next lines read.
        // If that fails, nothing is printed, as the record could belong to another row.
        if (!browse_->fetchCurrent())
            return;
        const data::APLIMITS::Record& row = session().rec<data::APLIMITS>();
        printSavedFormat(session(), environment(), registry_, row.LimitID, formatKind(row));
    }

    // A right click on Print offers to preview, to print straight to the printer this once, or
    // nothing.
    void offerPrintChoices()
    {
        auto* button = control<QPushButton>("?Print");
        // Without this policy Qt does not emit customContextMenuRequested, and a right click would
        // show no menu.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(button, &QWidget::customContextMenuRequested, button, [this, button](const QPoint& at) {
            fw::PopupMenu* menu = environment().popupMenu();
            if (menu == nullptr)
                return;
            // The signal gives the point relative to the button, while the menu is placed in
            // screen coordinates.
            const QPoint global = button->mapToGlobal(at);
            const int choice = menu->choose(EnvelopePrintMenu, global.x(), global.y());
            // Choices count from 1 in the order of the menu text. The preview flag is cleared
            // before print() runs so that it applies to this report; 3, Cancel, passes both tests
            // and does nothing.
            if (choice == 2)
                session().globals().GLO_PRINTPREVIEW = 0;
            if (choice == 1 || choice == 2)
                print();
        });
    }

    fw::ProcedureRegistry& registry_;
    // The Qt frame is the parent of both widgets and deletes them, so these are plain pointers
    // that buildControls sets.
    QLineEdit* locator_ = nullptr;
    QTableView* list_ = nullptr;
    std::unique_ptr<fw::BrowseClass> browse_;
    ColumnAutoSizeClass columns_;
    // Carries the kind from add() to the browse callbacks. openForm also overwrites it when an
    // existing record is opened, so it reflects the latest action and not the highlighted row.
    std::string formatType_ = "Cancel";
};

} // namespace

void BrowseEnvelope(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry)
{
    // The window is a local object, so its browse and column helper last until run() returns and
    // are then destroyed with it.
    BrowseEnvelopeWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
