/*
 * Edits prior-year state amounts in a table, with one window class serving two editors that differ
 * in their list of columns. That list drives everything: the headers, the fields read, which cells
 * can be typed into and the field name used when writing. fill reads the rows and draws them;
 * after that, an edited cell raises itemChanged, and take parses the text, writes it through to
 * the record and shows the stored amount again. Because the program's own cell changes raise the
 * same signal, filling_ marks them so that take ignores them. The public functions just choose the
 * column list and go through a shared runner that checks the right and records the response.
 */
#include "cormisc/support/windows/PriorStateEditors.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/support/PriorStateAmounts.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Shared by both editors as window title, message caption and the name for the restore right
// check.
constexpr const char* PriorStateTitle = "Manually Edit Year to Date SDI Amounts";

// One amount column of an editor: its header, the field it shows, whether it is corrected here.
struct PriorStateColumn {
    const char* header;
    const char* field;
    bool edited;
};

// Static because the editor keeps a reference to the list, not a copy; the list has to outlive the
// window.
const std::vector<PriorStateColumn>& sdiColumns()
{
    static const std::vector<PriorStateColumn> columns = {{"Year to Date SDI Wages", "YTDSDIWAGE", true}};
    return columns;
}

// State gross and unemployment wages alternate, and the gross columns are marked as not edited.
// The position in this list is also the index into a row's amounts, so reordering moves header,
// field and amount together.
const std::vector<PriorStateColumn>& unemploymentColumns()
{
    static const std::vector<PriorStateColumn> columns = {
        {"Q1 State Gross", "Q1STATEGROSSUSER", false},   {"Q1 Unemp Wages", "Q1UNEMPLOYMENTWAGESUSER", true},
        {"Q2 State Gross", "Q2STATEGROSSUSER", false},   {"Q2 Unemp Wages", "Q2UNEMPLOYMENTWAGESUSER", true},
        {"Q3 State Gross", "Q3STATEGROSSUSER", false},   {"Q3 Unemp Wages", "Q3UNEMPLOYMENTWAGESUSER", true},
        {"Q4 State Gross", "Q4STATEGROSSUSER", false},   {"Q4 Unemp Wages", "Q4UNEMPLOYMENTWAGESUSER", true},
        {"YTD State Gross", "YTDSTATEGROSSUSER", false}, {"YTD Unemp Wages", "YTDUNEMPLOYMENTWAGESUSER", true},
    };
    return columns;
}

// Distance between a table column and its entry in columns_. Table column 5 of the unemployment
// editor is entry 1, "Q1 Unemp Wages".
constexpr int PriorStateFixedColumns = 4; // employee, name, state, year

class PriorStateEditor : public CormiscWindow {
public:
    PriorStateEditor(data::Session& session, fw::WindowEnvironment& environment, const char* procedure,
                     const std::vector<PriorStateColumn>& columns)
        : CormiscWindow(session, environment, procedure), columns_(columns)
    {
        setOkControl({});
        setCancelControl("?BUTTON2");
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromUtf8(PriorStateTitle));
        auto* layout = new QVBoxLayout(&frame);
        QStringList headers{QStringLiteral("Employee"), QStringLiteral("Name"), QStringLiteral("State"),
                            QStringLiteral("Year")};
        for (const PriorStateColumn& column : columns_)
            headers << QString::fromUtf8(column.header);
        list_ = new QTableWidget(0, static_cast<int>(headers.size()), &frame);
        list_->setHorizontalHeaderLabels(headers);
        list_->verticalHeader()->hide();
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        // These triggers hold for the whole table; the flags set on each item decide whether its
        // cell opens at all.
        list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * (columns_.size() > 1 ? 150 : 80));
        setEquate(*list_, "?LIST");
        layout->addWidget(list_);
        auto* buttons = new QHBoxLayout;
        auto* change = new QPushButton(QStringLiteral("&Change Amount"), &frame);
        setEquate(*change, "?CHANGE");
        auto* close = new QPushButton(QStringLiteral("Close"), &frame);
        setEquate(*close, "?BUTTON2");
        buttons->addStretch();
        buttons->addWidget(change);
        buttons->addWidget(close);
        layout->addLayout(buttons);
        // Filled before itemChanged is connected, so the first drawing can't reach take.
        fill();
        onAccepted("?CHANGE", [this] { editCurrentRow(); });
        // Raised for changes made by the program as well as by the user, hence the filling_ test
        // in take.
        QObject::connect(list_, &QTableWidget::itemChanged, list_, [this](QTableWidgetItem* item) { take(*item); });
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        // A base init that does not succeed is passed straight on, and the column sizing is not
        // set up.
        if (level != fw::Level::Benign)
            return level;
        columns_fit_.init();
        columns_fit_.addList(*list_);
        return fw::Level::Benign;
    }

    void kill() override
    {
        // Undone in the reverse order of init: the column sizing lets go of the list before the
        // base class shuts the window down.
        columns_fit_.kill();
        CormiscWindow::kill();
    }

private:
    static QTableWidgetItem* shown(const QString& text, bool edited = false)
    {
        auto* item = new QTableWidgetItem(text);
        // New table items are editable by default, so the flag has to be removed explicitly for
        // the fixed columns and the state gross.
        item->setFlags(edited ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
        return item;
    }

    static QString amountText(const Decimal& amount)
    {
        return QString::fromStdString(format(amount, "@n-15.2")).trimmed();
    }

    void fill()
    {
        std::vector<std::string> fields;
        // The fields are requested in the order of columns_, which is why amounts[n] of a row
        // belongs to columns_[n].
        for (const PriorStateColumn& column : columns_)
            fields.emplace_back(column.field);
        rows_ = readPriorStateRows(session(), fields);
        // setItem can raise itemChanged; without this flag each amount drawn could be taken for a
        // correction and written back.
        filling_ = true;
        list_->setRowCount(static_cast<int>(rows_.size()));
        for (std::size_t at = 0; at < rows_.size(); ++at) {
            const PriorStateRow& row = rows_[at];
            const int r = static_cast<int>(at);
            list_->setItem(r, 0, shown(QString::number(row.employeeId)));
            list_->setItem(r, 1, shown(QString::fromStdString(row.employeeName)));
            list_->setItem(r, 2, shown(QString::fromStdString(row.state)));
            list_->setItem(r, 3, shown(QString::number(row.year)));
            // Bounded by both sizes, so a row that came back with fewer amounts than columns is
            // not read past its end.
            for (std::size_t column = 0; column < columns_.size() && column < row.amounts.size(); ++column)
                list_->setItem(r, PriorStateFixedColumns + static_cast<int>(column),
                               shown(amountText(row.amounts[column]), columns_[column].edited));
        }
        filling_ = false;
        list_->resizeColumnsToContents();
        if (!rows_.empty())
            list_->setCurrentCell(0, firstEditedColumn());
    }

    int firstEditedColumn() const
    {
        for (std::size_t column = 0; column < columns_.size(); ++column)
            if (columns_[column].edited)
                return PriorStateFixedColumns + static_cast<int>(column);
        // Reached when no column is marked as edited; both lists above have at least one.
        return 0;
    }

    // "&Change Amount": the highlighted row's first amount to correct opens for typing.
    void editCurrentRow()
    {
        const int row = list_->currentRow();
        if (row < 0)
            return;
        // A current cell that may be corrected is kept; otherwise the first such column is used.
        // In the unemployment editor column 7 is entry 3 and stays, while column 6 is a state
        // gross and gives way to column 5. The first comparison also keeps the index from going
        // negative.
        const int column = list_->currentColumn() >= PriorStateFixedColumns &&
                                   columns_[static_cast<std::size_t>(list_->currentColumn() - PriorStateFixedColumns)].edited
                               ? list_->currentColumn()
                               : firstEditedColumn();
        list_->setCurrentCell(row, column);
        list_->editItem(list_->item(row, column));
    }

    // An amount left after typing: written into its row, or refused and shown as stored.
    void take(QTableWidgetItem& item)
    {
        // Leaves out changes made by the program and the four fixed columns, for which the
        // subtraction below would not give a valid index.
        if (filling_ || item.column() < PriorStateFixedColumns)
            return;
        const auto row = static_cast<std::size_t>(item.row());
        const auto column = static_cast<std::size_t>(item.column() - PriorStateFixedColumns);
        if (row >= rows_.size() || column >= columns_.size() || !columns_[column].edited)
            return;
        std::string text = item.text().trimmed().toStdString();
        // Commas are dropped so that an amount with thousands separators parses: "1,234.50"
        // becomes "1234.50".
        std::erase(text, ',');
        // A cleared cell means zero and is written as such. Text that isn't a number gives no
        // value and ends in the message below.
        const std::optional<Decimal> amount = text.empty() ? std::optional<Decimal>(Decimal(0)) : Decimal::parse(text);
        std::string problem;
        // The order matters: the write is tried only with a parsed amount, and rows_ takes the new
        // amount only after the write has succeeded. So rows_ keeps what was last read or written.
        if (amount.has_value() &&
            writePriorStateAmount(session(), rows_[row].recordId, columns_[column].field, *amount, problem)) {
            rows_[row].amounts[column] = *amount;
        } else {
            Message told;
            // An amount that parsed but was refused shows the reason the write put in problem;
            // text that didn't parse gets the fixed wording.
            told.text = amount.has_value() ? problem : "Please enter an amount.";
            told.caption = PriorStateTitle;
            told.icon = MessageIcon::Exclamation;
            told.buttons = "OK";
            session().context().messages().ask(told);
        }
        // Success and refusal both end here. The cell is set from rows_, so an accepted "1500"
        // appears in the amount format and a refused "12a" gives way to the earlier amount. The
        // flag stops setText from calling take again.
        filling_ = true;
        item.setText(amountText(rows_[row].amounts[column]));
        filling_ = false;
    }

    // A reference, so the list passed in must live as long as the window; both callers pass
    // function-level statics.
    const std::vector<PriorStateColumn>& columns_;
    QTableWidget* list_ = nullptr;
    std::vector<PriorStateRow> rows_;
    bool filling_ = false;
    ColumnAutoSizeClass columns_fit_;
};

// Common path of both editors. Refusal returns before a window exists and leaves GLOBALRESPONSE
// alone; otherwise the response is returned and also stored there, narrowed to eight bits.
int runPriorStateEditor(data::Session& session, fw::WindowEnvironment& environment, const char* procedure,
                        const std::vector<PriorStateColumn>& columns)
{
    if (!userMayRestore(session, PriorStateTitle))
        return data::RequestCancelled;
    PriorStateEditor window(session, environment, procedure, columns);
    const int response = window.run();
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    return response;
}

} // namespace

int EditSDI(data::Session& session, fw::WindowEnvironment& environment)
{
    return runPriorStateEditor(session, environment, EditSDIName, sdiColumns());
}

int EditStateUnemp(data::Session& session, fw::WindowEnvironment& environment)
{
    return runPriorStateEditor(session, environment, EditStateUnempName, unemploymentColumns());
}

// The lambdas adapt the editors to the registry and drop the returned response, which can still be
// read from GLOBALRESPONSE when the window has run.
void registerPriorStateEditors(fw::ProcedureRegistry& registry)
{
    registry.add(EditSDIName, PriorStateTitle,
                 [](data::Session& session, fw::WindowEnvironment& environment) { EditSDI(session, environment); });
    registry.add(EditStateUnempName, "Manually Edit State Unemployment Amounts",
                 [](data::Session& session, fw::WindowEnvironment& environment) { EditStateUnemp(session, environment); });
}

} // namespace corlane::cormisc
