/*
 * Shows the journal lines in a sortable list and edits one at a time in a form. The list's Change
 * button loads a line into the session's GLTRANS record and calls UpdateGLTransUT, whose form
 * works on a copy, saves it and adds the recalculations it calls for to the RecalculationRequests
 * object that list and form share by reference. The rebuild waits until the list closes, so a
 * series of changes is rebuilt together. The request travels in the thread's GLOBALREQUEST, which
 * has to be set before the form is built, because its constructor reads it.
 */
#include "cormisc/utilities/moves/windows/BrowseGLTrans.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/DateFieldKeys.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/overview/jobs/JobSearch.h"
#include "cormisc/utilities/moves/StoredRecalcRequests.h"
#include "cormisc/utilities/moves/TransactionForm.h"
#include "cormisc/utilities/moves/windows/JournalLineLookups.h"
#include "cormisc/utilities/moves/windows/MoveFormParts.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/BrowseModel.h"
#include "framework/core/BrowseRecordCount.h"
#include "framework/KeyCodes.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

QString glText(std::string_view text)
{
    return QString::fromStdString(std::string(text));
}

// Day 0 stands for no date and shows as blank; shownDate turns a blank entry back into 0.
std::string glDate(Date date)
{
    return date == 0 ? std::string() : format(Decimal(date), "@d1");
}

std::string glNumber(const Decimal& value)
{
    return std::to_string(value.toInt());
}

// A cell of the list that sorts by its value (a number or a date by its day), not its text.
constexpr int ListSortRole = Qt::UserRole + 1;
// Set on column 0 alone: the row's record number, which stays with its cell when a sort moves the
// row.
constexpr int ListRecordRole = Qt::UserRole;

// A plain table item compares its display text, which would put record 10 before record 9.
class TransactionListCell : public QTableWidgetItem {
public:
    TransactionListCell(const std::string& text, QVariant sortKey) : QTableWidgetItem(glText(text))
    {
        setData(ListSortRole, std::move(sortKey));
    }
    bool operator<(const QTableWidgetItem& other) const override
    {
        return QVariant::compare(data(ListSortRole), other.data(ListSortRole)) == QPartialOrdering::Less;
    }
};

// The rows are a snapshot taken by fill(), so change() reads the line afresh before it is edited
// and refills the list afterwards.
class TransactionListWindow : public CormiscWindow {
public:
    TransactionListWindow(data::Session& session, fw::WindowEnvironment& environment, RecalculationRequests& requests,
                          std::uint8_t request, const fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, "BrowseGLTrans"), requests_(requests), request_(request),
          registry_(registry)
    {
        setOkControl({});
        setCancelControl("CLOSE");
        build();
        fill();
        locatorHistory_ = std::make_unique<AutoEntryField>(*this, *locator_, "BrowseGLTrans");
        onAccepted("?LookerUpper", [this] { locate(); });
        onAccepted("?Change:2", [this] { change(); });
        // Odd rows carry the green bar wherever a sort puts the rows.
        QObject::connect(list_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, list_,
                         [this] { stripe(); }, Qt::QueuedConnection);
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        if (level != fw::Level::Benign)
            return level;
        // Column sizing starts only when the base window did, and kill() ends it before the base
        // window goes.
        columns_.init();
        columns_.addList(*list_);
        return fw::Level::Benign;
    }

    void kill() override
    {
        columns_.kill();
        CormiscWindow::kill();
    }

private:
    void build()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("GLTrans File"));
        auto* layout = new QVBoxLayout(&frame);
        auto* top = new QHBoxLayout;
        locator_ = new QLineEdit(&frame);
        setEquate(*locator_, "?LookerUpper");
        count_ = new QLabel(&frame);
        setEquate(*count_, "?LOC:RECORDCOUNTDISPLAY");
        count_->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        top->addWidget(locator_);
        top->addStretch();
        top->addWidget(count_);
        layout->addLayout(top);
        list_ = new QTableWidget(0, 9, &frame);
        list_->setHorizontalHeaderLabels({"Record ID", "Account Number", "Fiscal Period", "", "ID", "Number", "Line",
                                          "Date", "Subsidiary Code"});
        list_->verticalHeader()->hide();
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->horizontalHeader()->setStretchLastSection(true);
        // A header press sorts the list by its column; the record order is the list's own.
        list_->horizontalHeader()->setSortIndicatorShown(false);
        // Sets the column Qt sorts by when fill() switches sorting on; after a header press the
        // user's column takes its place and survives a refill.
        list_->sortItems(0, Qt::AscendingOrder);
        setEquate(*list_, "?Browse:1");
        layout->addWidget(list_);
        auto* buttons = new QHBoxLayout;
        auto* changeButton = new QPushButton(QStringLiteral("&Change"), &frame);
        setEquate(*changeButton, "?Change:2");
        // This only hides the button; change() tests the request again for itself.
        changeButton->setVisible(request_ != data::ViewRecord);
        auto* close = new QPushButton(QStringLiteral("Close"), &frame);
        setEquate(*close, "?Close");
        QObject::connect(close, &QPushButton::clicked, [this] { this->close(closeAnswer()); });
        buttons->addStretch();
        buttons->addWidget(changeButton);
        buttons->addWidget(close);
        layout->addLayout(buttons);
    }

    // A list opened for selecting has no button that hands a row back, so closing it answers
    // cancelled; otherwise closing counts as completed.
    std::uint8_t closeAnswer() const
    {
        return request_ == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted;
    }

    void fill()
    {
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        // With sorting on, setItem could move the new row as soon as its sort cell is set, and the
        // remaining cells would land in another row. Switching it on again sorts the finished
        // list.
        list_->setSortingEnabled(false);
        list_->setRowCount(0);
        std::int64_t count = 0;
        lines.clear();
        if (lines.setFirst(data::GLTRANS::KeyRecordID) == 0)
            while (lines.tryNext() == 0) {
                const data::GLTRANS::Record& line = lines.rec();
                const int row = list_->rowCount();
                list_->insertRow(row);
                const auto number = [](const Decimal& value) { return QVariant(static_cast<qlonglong>(value.toInt())); };
                // Each cell gets its text and a sort key: the number, the date's day number or the
                // clipped text. The order must match the nine header labels in build(); setItem
                // hands ownership to the table.
                const std::array<TransactionListCell*, 9> cells = {
                    new TransactionListCell(std::to_string(line.RecordID), QVariant(qlonglong(line.RecordID))),
                    new TransactionListCell(line.AccountNumber.str(), glText(line.AccountNumber.clip())),
                    new TransactionListCell(glNumber(line.FiscalPeriod), number(line.FiscalPeriod)),
                    new TransactionListCell(line.FiscalPeriodLabel.str(), glText(line.FiscalPeriodLabel.clip())),
                    new TransactionListCell(line.JournalID.str(), glText(line.JournalID.clip())),
                    new TransactionListCell(glNumber(line.JournalNo), number(line.JournalNo)),
                    new TransactionListCell(glNumber(line.LineNo), number(line.LineNo)),
                    new TransactionListCell(glDate(line.TransDate), QVariant(qlonglong(line.TransDate))),
                    new TransactionListCell(line.SubsidiaryCode.str(), glText(line.SubsidiaryCode.clip()))};
                cells[0]->setData(ListRecordRole, line.RecordID);
                for (std::size_t column = 0; column < cells.size(); ++column)
                    list_->setItem(row, static_cast<int>(column), cells[column]);
                ++count;
            }
        list_->setSortingEnabled(true);
        stripe();
        count_->setText(glText(fw::recordCountText(count)));
    }

    // The first, third, fifth ... row on the green bar of the user's list colours.
    void stripe()
    {
        // The header's signal arrives here through a queued connection, after the sort has moved
        // the rows; called directly, this could colour the old order.
        const std::int32_t greenBar = session().globals().GLO_LISTBOXGREENBAR;
        // A negative colour means no bar. Cells take their colour along when sorted, so the rows
        // between are reset to an empty brush rather than skipped.
        const QBrush bar = greenBar < 0 ? QBrush() : QBrush(fw::runtimeColour(greenBar));
        for (int row = 0; row < list_->rowCount(); ++row)
            for (int column = 0; column < list_->columnCount(); ++column)
                if (QTableWidgetItem* cell = list_->item(row, column))
                    cell->setBackground(row % 2 == 0 ? bar : QBrush());
    }

    std::int32_t recordOf(int row) const
    {
        const QTableWidgetItem* cell = list_->item(row, 0);
        return cell == nullptr ? 0 : cell->data(ListRecordRole).toInt();
    }

    // The first row whose record number is at or after the typed one; the focus back on the list.
    void locate()
    {
        // Rows are tested in the order shown, so the search suits a list sorted by record number:
        // with 3, 7 and 12 listed, 8 selects 12. Text that is no number reads as 0, and a number
        // above all rows leaves the selection alone.
        const long long wanted = locator_->text().trimmed().toLongLong();
        for (int row = 0; row < list_->rowCount(); ++row)
            if (recordOf(row) >= wanted) {
                list_->selectRow(row);
                break;
            }
        list_->setFocus();
    }

    void change()
    {
        const int row = list_->currentRow();
        if (request_ == data::ViewRecord || row < 0 || row >= list_->rowCount())
            return;
        // The fetch below fills the session's GLTRANS record, from which the form takes its copy;
        // a line deleted since the list was filled opens no form.
        const std::int32_t record = recordOf(row);
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        lines.clear();
        lines.rec().RecordID = record;
        if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        UpdateGLTransUT(session(), environment(), requests_, registry_);
        // Refills even after a cancel. The row is found again by its number, since an edited value
        // may have changed its place in the sort.
        fill();
        for (int at = 0; at < list_->rowCount(); ++at)
            if (recordOf(at) == record)
                list_->selectRow(at);
    }

    RecalculationRequests& requests_;
    std::uint8_t request_;
    const fw::ProcedureRegistry* registry_;
    QLineEdit* locator_ = nullptr;
    QLabel* count_ = nullptr;
    QTableWidget* list_ = nullptr;
    ColumnAutoSizeClass columns_;
    std::unique_ptr<AutoEntryField> locatorHistory_;
};

// ---- the form --------------------------------------------------------------------------------

struct FormEntry {
    const char* equate;
    const char* prompt;
    // The most characters the entry accepts. QLineEdit also cuts a text set from code at this
    // limit, so a width below the stored field's length would shorten a value that take() then
    // saves.
    int width;
};

// FormField gives the positions here, in entries_ and in the texts of show(), so a field added or
// moved must change in all of them alike.
constexpr std::array<FormEntry, 13> FormEntries = {{
    {"?GLT:AccountNumber", "Account Number", 12},
    {"?GLT:FiscalPeriod", "Fiscal Period", 3},
    {"?GLT:JournalID", "Journal ID", 3},
    {"?GLT:JournalNo", "Journal No.", 7},
    {"?GLT:LineNo", "Line No", 4},
    {"?GLT:TransDate", "Transaction Date", 10},
    {"?GLT:CheckNo", "Check No.", 15},
    {"?GLT:AMOUNT", "Amount", 18},
    {"?GLT:SUBSIDIARYQUANTITY", "Quantity", 18},
    {"?GLT:JobID", "Job ID", 10},
    {"?GLT:CodeTypeGroup", "Cost Code", 14},
    {"?GLT:EquipmentID", "Equipment ID", 10},
    {"?GLT:CostCategory", "Cost Category", 10},
}};

// The quantity keeps its four places in the entry, so that saving a line never cuts it.
constexpr const char* QuantityPicture = "@n-15.4";

// Account to Quantity form the run that build() lays out in the general box; the job and equipment
// entries have to stay outside it.
enum FormField : std::size_t { Account, Period, Journal, JournalNo, LineNo, TransDate, CheckNo, Amount, Quantity, Job,
                               Code, Unit, Category };

// Ctrl+apostrophe in an entry puts back what it held in the last line the form saved.
constexpr int RecallKeyCode = fw::CtrlKeyCode + fw::ApostropheKeyCode;

// The entries that look up their rows, with their lookup buttons.
const std::array<JournalLookupField, 6> FormLookups = {{
    {JournalLookup::Account, "?GLT:AccountNumber", "?CallLookup"},
    {JournalLookup::Period, "?GLT:FiscalPeriod", "?CallLookup:2"},
    {JournalLookup::Job, "?GLT:JobID", "?CallLookup:3"},
    {JournalLookup::CostCode, "?GLT:CodeTypeGroup", "?CallLookup:4"},
    {JournalLookup::Equipment, "?GLT:EquipmentID", "?CallLookup:5"},
    {JournalLookup::Category, "?GLT:CostCategory", "?CallLookup:6"},
}};

// Null for an entry without a lookup, such as the amount; build() passes it on to addRow as it is.
const JournalLookupField* formLookupOf(std::string_view equate)
{
    for (const JournalLookupField& field : FormLookups)
        if (equate == field.entry)
            return &field;
    return nullptr;
}

// Edits line_, a copy of the session's record, and keeps opening_ as the line was before the
// change. The form writes to the store only through takeOk().
class TransactionForm : public CormiscWindow {
public:
    TransactionForm(data::Session& session, fw::WindowEnvironment& environment, RecalculationRequests& requests,
                    const fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, "UpdateGLTransUT"), requests_(requests),
          request_(session.thread().GLOBALREQUEST), registry_(registry), line_(session.rec<data::GLTRANS>()),
          opening_(transactionOpening(line_)), lookups_(*this, registry, request_)
    {
        setKeepPlacement(fw::KeepPlacement::Never);
        setOkControl({});
        setCancelControl("?Cancel");
        build();
        show();
        onAccepted("?OK", [this] { return takeOk(); });
        for (const char* radio : {"?GLT:SubsidiaryID:RADIO1", "?GLT:SubsidiaryID:RADIO2", "?GLT:SubsidiaryID:RADIO3"})
            onAccepted(radio, [this] { showGroups(); });
        lookups_.connect({FormLookups.begin(), FormLookups.end()});
        // The job entry first finds the job a typed text names, then looks it up.
        onAccepted("?GLT:JobID", [this] { return takeJob(); });
        onAccepted("?PopCalendar", [this] { pickDate(); });
        DateFieldActions dates;
        dates.read = [this] { return shownDate(); };
        dates.write = [this](Date date) { entries_[TransDate]->setText(glText(glDate(date)).trimmed()); };
        dates.openCalendar = [this] { pickDate(); };
        // Within the constructor the plain name session is the parameter, which the lambda does
        // not capture, hence this->.
        dates.today = [this] { return this->session().context().today(); };
        dateKeys_ = std::make_unique<DateFieldKeys>(*entries_[TransDate], dates);
        alert(RecallKeyCode);
        onAlertKey(RecallKeyCode, [this] { recall(); });
        // The fields that offer what was typed in them before.
        for (const FormField field : {Account, CheckNo, Code, Category, Unit, Job, Journal})
            history_.push_back(std::make_unique<AutoEntryField>(*this, *entries_[field], "UpdateGLTransUT"));
    }

private:
    // A button group lets one of its buttons be checked at a time, so checking one clears its
    // neighbours. The parent box owns the button, and the equate is the name onAccepted refers to.
    QRadioButton* radio(QWidget& parent, QButtonGroup& group, QLayout& layout, const char* text, const std::string& equate)
    {
        auto* button = new QRadioButton(QString::fromUtf8(text), &parent);
        setEquate(*button, equate);
        group.addButton(button);
        layout.addWidget(button);
        return button;
    }

    void build()
    {
        QDialog& frame = window();
        frame.setWindowTitle(glText(transactionFormTitle(request_)));
        auto* layout = new QVBoxLayout(&frame);
        auto* record = new QLabel(QStringLiteral("Record #: %1").arg(line_.RecordID), &frame);
        setEquate(*record, "?GLT:RecordID");
        layout->addWidget(record);
        auto* general = new QGroupBox(QStringLiteral("General Information"), &frame);
        auto* fields = new QFormLayout(general);
        // All thirteen entries are made here under the general box, so the later loops can rely on
        // entries_ being filled; the job and equipment entries move to their own boxes below.
        for (std::size_t at = 0; at < FormEntries.size(); ++at) {
            entries_[at] = new QLineEdit(general);
            entries_[at]->setMaxLength(FormEntries[at].width);
            setEquate(*entries_[at], FormEntries[at].equate);
        }
        for (std::size_t at = Account; at <= Quantity; ++at) {
            if (at != TransDate) {
                lookups_.addRow(*fields, QString::fromUtf8(FormEntries[at].prompt), *entries_[at],
                                formLookupOf(FormEntries[at].equate));
                continue;
            }
            auto* dateRow = new QHBoxLayout;
            dateRow->addWidget(entries_[at]);
            auto* calendar = new QPushButton(QStringLiteral("..."), general);
            // The focus stays in the entry when the button is pressed.
            calendar->setFocusPolicy(Qt::NoFocus);
            calendar->setFixedWidth(calendar->fontMetrics().averageCharWidth() * 5);
            calendar->setToolTip(QStringLiteral("Select a Date"));
            setEquate(*calendar, "?PopCalendar");
            dateRow->addWidget(calendar);
            fields->addRow(QString::fromUtf8(FormEntries[at].prompt), dateRow);
        }
        layout->addWidget(general);
        auto* kinds = new QGroupBox(QStringLiteral("Subsidiary Information"), &frame);
        auto* kindRow = new QHBoxLayout(kinds);
        auto* kindGroup = new QButtonGroup(kinds);
        none_ = radio(*kinds, *kindGroup, *kindRow, "None", "?GLT:SubsidiaryID:RADIO1");
        job_ = radio(*kinds, *kindGroup, *kindRow, "Job", "?GLT:SubsidiaryID:RADIO2");
        equipment_ = radio(*kinds, *kindGroup, *kindRow, "Equipment", "?GLT:SubsidiaryID:RADIO3");
        layout->addWidget(kinds);
        auto* sides = new QGroupBox(QStringLiteral("Amount"), &frame);
        auto* sideRow = new QHBoxLayout(sides);
        auto* sideGroup = new QButtonGroup(sides);
        debit_ = radio(*sides, *sideGroup, *sideRow, "Debit", "?GLT:CREDITDEBIT:RADIO1");
        credit_ = radio(*sides, *sideGroup, *sideRow, "Credit", "?GLT:CREDITDEBIT:RADIO2");
        layout->addWidget(sides);
        jobGroup_ = new QGroupBox(&frame);
        setEquate(*jobGroup_, "?JobGroup");
        auto* jobFields = new QFormLayout(jobGroup_);
        for (std::size_t at : {Job, Code}) {
            // As children of this box the entries are hidden and shown with it by showGroups().
            entries_[at]->setParent(jobGroup_);
            lookups_.addRow(*jobFields, QString::fromUtf8(FormEntries[at].prompt), *entries_[at],
                            formLookupOf(FormEntries[at].equate));
        }
        layout->addWidget(jobGroup_);
        equipmentGroup_ = new QGroupBox(&frame);
        setEquate(*equipmentGroup_, "?EquipmentGroup");
        auto* unitFields = new QFormLayout(equipmentGroup_);
        for (std::size_t at : {Unit, Category}) {
            entries_[at]->setParent(equipmentGroup_);
            lookups_.addRow(*unitFields, QString::fromUtf8(FormEntries[at].prompt), *entries_[at],
                            formLookupOf(FormEntries[at].equate));
        }
        layout->addWidget(equipmentGroup_);
        auto* cleared = new QGroupBox(QStringLiteral("Cleared Status"), &frame);
        auto* clearedRow = new QHBoxLayout(cleared);
        auto* clearedGroup = new QButtonGroup(cleared);
        const std::array<const char*, 3> clearedTexts = {"Not Cleared", "Marked for Clearing", "Cleared"};
        for (std::size_t at = 0; at < clearedTexts.size(); ++at)
            cleared_[at] = radio(*cleared, *clearedGroup, *clearedRow, clearedTexts[at],
                                 "?GLT:CLEAREDSTATUS:RADIO" + std::to_string(at + 1));
        layout->addWidget(cleared);
        addOkCancelButtons(frame, *layout, "?Cancel");
    }

    void show()
    {
        // Amount and quantity go out through the same pictures that take() reads them back with;
        // changing one side alone would misread the figures.
        const std::array<std::string, 13> texts = {
            line_.AccountNumber.str(), glNumber(line_.FiscalPeriod), line_.JournalID.str(), glNumber(line_.JournalNo),
            glNumber(line_.LineNo), glDate(line_.TransDate), line_.CheckNo.str(),
            format(Decimal(line_.Amount), "@n-15.2"), format(Decimal(line_.SubsidiaryQuantity), QuantityPicture),
            line_.JobID.str(), line_.CodeTypeGroup.str(), line_.EquipmentID.str(), line_.CostCategory.str()};
        for (std::size_t at = 0; at < texts.size(); ++at)
            entries_[at]->setText(glText(texts[at]).trimmed());
        // Codes other than those tested fall to None, Debit and Not Cleared, and saving then
        // writes N, D and N.
        const std::string kind(line_.SubsidiaryID.clip());
        (kind == "J" ? job_ : kind == "E" ? equipment_ : none_)->setChecked(true);
        (line_.CreditDebit.clip() == "C" ? credit_ : debit_)->setChecked(true);
        const std::string status(line_.ClearedStatus.clip());
        cleared_[status == "M" ? 1 : status == "C" ? 2 : 0]->setChecked(true);
        // The radio handlers are connected only after show() has run, so the boxes are matched to
        // the checked kind here.
        showGroups();
    }

    void showGroups()
    {
        jobGroup_->setVisible(job_->isChecked());
        equipmentGroup_->setVisible(equipment_->isChecked());
    }

    // Ids and codes are stored in capitals; the check number does not go through here and keeps
    // its typed case.
    std::string entry(FormField field) const { return entries_[field]->text().trimmed().toUpper().toStdString(); }

    // Carries every entry into line_, those of a hidden box too: a line switched from Job to None
    // keeps its job fields, and noteTransactionChange sees the switch by the kind.
    void take()
    {
        line_.AccountNumber = entry(Account);
        // toLongLong answers 0 for a blank entry or a text that is no whole number.
        line_.FiscalPeriod = Decimal(entries_[Period]->text().trimmed().toLongLong());
        line_.JournalID = entry(Journal);
        line_.JournalNo = Decimal(entries_[JournalNo]->text().trimmed().toLongLong());
        line_.LineNo = Decimal(entries_[LineNo]->text().trimmed().toLongLong());
        line_.TransDate = shownDate();
        line_.CheckNo = entries_[CheckNo]->text().trimmed().toStdString();
        line_.Amount = deformat(entries_[Amount]->text().trimmed().toStdString(), "@n-15.2");
        line_.SubsidiaryQuantity = deformat(entries_[Quantity]->text().trimmed().toStdString(), QuantityPicture);
        line_.JobID = entry(Job);
        line_.CodeTypeGroup = entry(Code);
        line_.EquipmentID = entry(Unit);
        line_.CostCategory = entry(Category);
        line_.SubsidiaryID = job_->isChecked() ? "J" : equipment_->isChecked() ? "E" : "N";
        line_.CreditDebit = credit_->isChecked() ? "C" : "D";
        line_.ClearedStatus = cleared_[1]->isChecked() ? "M" : cleared_[2]->isChecked() ? "C" : "N";
    }

    static std::string recallName(std::size_t field) { return std::string("UpdateGLTransUT|") + FormEntries[field].equate; }

    // Called only after a successful save, so a cancelled form leaves the recall values alone.
    void keepForRecall()
    {
        for (std::size_t at = 0; at < entries_.size(); ++at)
            session().fieldHistory()[recallName(at)] = entries_[at]->text().toStdString();
    }

    void recall()
    {
        // The application's focus may be nowhere or in another window; the form's own focus widget
        // is then taken.
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || focused->window() != &window())
            focused = window().focusWidget();
        for (std::size_t at = 0; at < entries_.size(); ++at) {
            if (entries_[at] != focused || entries_[at]->isReadOnly())
                continue;
            const auto saved = session().fieldHistory().find(recallName(at));
            if (saved != session().fieldHistory().end())
                entries_[at]->setText(QString::fromStdString(saved->second));
            return;
        }
    }

    Date shownDate() const
    {
        const std::string date = entries_[TransDate]->text().trimmed().toStdString();
        return date.empty() ? 0 : static_cast<Date>(deformat(date, "@d1").toInt());
    }

    void pickDate()
    {
        // A blank date opens the calendar on today; the entry is written only when chooseDate
        // answers true.
        Date date = shownDate();
        if (date == 0)
            date = session().context().today();
        if (environment().dialogs().chooseDate("Select a Date", date))
            entries_[TransDate]->setText(glText(glDate(date)).trimmed());
    }

    // A typed text that is no job's id finds the job whose id begins with it, or whose name holds
    // it; several found are offered to choose from. The id is filled to the job id length and
    // looked up.
    fw::Level takeJob()
    {
        QLineEdit* entry = entries_[Job];
        const std::string typed = entry->text().trimmed().toUpper().toStdString();
        data::Globals& globals = session().globals();
        // The clamp comes before the conversion, since a negative length would become a huge
        // unsigned one.
        const auto idLength = static_cast<std::size_t>(std::max(0, static_cast<int>(globals.JOBIDLEN)));
        // The search runs only for a text that names no job as typed, and needs the registry for
        // its procedures. If it finds nothing, the text goes on to be filled and checked like an
        // id.
        if (!typed.empty() && !jobOnFile(typed) && registry_ != nullptr) {
            // The search queue lives in the globals: it is filled when found empty, and later
            // searches reuse it.
            if (globals.JOBSEARCHQ.entries().empty() && registry_->find("FILLJOBSEARCHQ") != nullptr)
                registry_->call("FILLJOBSEARCHQ", session(), environment());
            const std::vector<std::string> found = jobSearchLines(globals.JOBSEARCHQ, entry->text().trimmed().toStdString());
            // RXQUEUE works both ways: it holds the lines found for SELECTJOBBYNAME, and the
            // chosen line is read back from its buffer. It is freed first, so lines of an earlier
            // search do not remain.
            globals.RXQUEUE.free();
            for (const std::string& line : found) {
                globals.RXQUEUE.buffer.line = line;
                globals.RXQUEUE.add();
            }
            if (!found.empty()) {
                // A single hit is taken without asking, and so is the first of several when no
                // pick list is registered.
                std::string chosen = found.front();
                if (found.size() > 1 && registry_->find("SELECTJOBBYNAME") != nullptr) {
                    // The pick list opens under the entry: x, and y in thousandths.
                    const QPoint at = window().pos() + entry->mapTo(&window(), QPoint(5, 30));
                    // A point at x 120 and y 340 becomes 120.34.
                    globals.GLO_INCREMENT = at.x() + at.y() / 1000.0;
                    registry_->call("SELECTJOBBYNAME", session(), environment());
                    chosen = globals.RXQUEUE.buffer.line.str();
                }
                const std::string job = jobIdOfSearchLine(chosen, idLength);
                // When the chosen line yields no id, the focus goes back to the entry and its text
                // stays as typed.
                if (job.empty()) {
                    entry->setFocus();
                    return fw::Level::Notify;
                }
                entry->setText(glText(job));
            }
        }
        entry->setText(glText(padJobId(entry->text().trimmed().toUpper().toStdString(), idLength)));
        // Position 2 is the job's row of FormLookups; reordering that array would check another
        // field.
        return lookups_.check(FormLookups[2]);
    }

    bool jobOnFile(const std::string& job)
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        if (jobs.tryOpen() != 0)
            return false;
        // Overwrites the session's JCHEADER record.
        jobs.clear();
        jobs.rec().JobID = job;
        return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
    }

    fw::Level takeOk()
    {
        // OK on a viewed line is just another way to close: no entry is read, nothing is saved,
        // and the answer is cancelled.
        if (request_ == data::ViewRecord) {
            close(data::RequestCancelled);
            return fw::Level::Benign;
        }
        take();
        // These steps depend on their order: label, split and subsidiary code go into line_ before
        // the save stores it, and the comparison needs the split cost code, type and group.
        labelTransactionPeriod(session(), line_);
        settleTransactionLine(line_, session().globals().COSTCODELEN);
        // settleTransactionLine handles job lines only, so the equipment code is built here: the
        // unit at its full field width, then the category. With a width of 10, T1 and FUEL give
        // T1, eight blanks and FUEL.
        if (line_.SubsidiaryID.clip() == "E")
            line_.SubsidiaryCode = std::string(line_.EquipmentID.padded()) + std::string(line_.CostCategory.clip());
        // Collected apart from requests_ and merged only after the save; a failed save keeps the
        // form open, and the next OK starts from an empty set.
        RecalculationRequests change;
        noteTransactionChange(session(), opening_, line_, change);
        if (!saveTransactionLine(session(), line_, change))
            return fw::Level::Notify;
        // The requests are now both in the store and in requests_; runRecalculationRequests merges
        // the two, so a job is still queued once.
        mergeRecalculationRequests(requests_, change);
        keepForRecall();
        close(data::RequestCompleted);
        return fw::Level::Benign;
    }

    RecalculationRequests& requests_;
    std::uint8_t request_;
    const fw::ProcedureRegistry* registry_;
    data::GLTRANS::Record line_;
    // Members are initialised in the order of their declaration, and this one is read from line_,
    // which has to stay above it.
    TransactionOpening opening_;
    std::array<QLineEdit*, 13> entries_{};
    QRadioButton* none_ = nullptr;
    QRadioButton* job_ = nullptr;
    QRadioButton* equipment_ = nullptr;
    QRadioButton* debit_ = nullptr;
    QRadioButton* credit_ = nullptr;
    std::array<QRadioButton*, 3> cleared_{};
    QGroupBox* jobGroup_ = nullptr;
    QGroupBox* equipmentGroup_ = nullptr;
    JournalLineLookups lookups_;
    std::unique_ptr<DateFieldKeys> dateKeys_;
    std::vector<std::unique_ptr<AutoEntryField>> history_;
};

} // namespace

int BrowseGLTrans(data::Session& session, fw::WindowEnvironment& environment, RecalculationRequests& requests,
                  const fw::ProcedureRegistry* registry)
{
    // Kept before the thread's value is zeroed, since the window's Change button and closing
    // answer depend on it.
    const std::uint8_t request = session.thread().GLOBALREQUEST;
    session.thread().GLOBALREQUEST = 0;
    session.thread().GLOBALRESPONSE = 0;
    // The window's constructor already reads the table through fill(), which does not open it.
    if (session.access<data::GLTRANS>().open() != 0)
        return data::RequestCancelled;
    // What a stopped program left is rebuilt before the list shows the totals.
    requests = {};
    // A rebuild that fails here does not stop the list: its requests stay in the store, and the
    // call after run() tries again.
    runRecalculationRequests(session, requests);
    TransactionListWindow window(session, environment, requests, request, registry);
    const int response = window.run();
    runRecalculationRequests(session, requests);
    return response;
}

int UpdateGLTransUT(data::Session& session, fw::WindowEnvironment& environment, RecalculationRequests& requests,
                    const fw::ProcedureRegistry* registry)
{
    // Built before the request is zeroed, because the constructor takes the request and the loaded
    // line; with a request of 0 the form's title would be blank.
    TransactionForm form(session, environment, requests, registry);
    session.thread().GLOBALREQUEST = 0;
    session.thread().GLOBALRESPONSE = 0;
    const int response = form.run();
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    return response;
}

} // namespace corlane::cormisc
