/*
 * Shows the reconciliation layouts in a modal list and lets the user add, change or delete them
 * through a separate form. Each fill reads all lines anew and keeps them in the same order as the
 * table rows, so a row number finds its layout. An edit loads the record, leaves the request in
 * the session's thread data, calls the form by name and then fills the list again. A request to
 * view only hides the editing buttons and changes the result the window closes with.
 */
#include "cormisc/transfer/outsidefiles/windows/BrowseAccountReconciliation.h"

#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/outsidefiles/ReconciliationLayoutList.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCLIMITS.h"
#include "framework/core/ProcedureRegistry.h"

#include <QColor>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace corlane::cormisc {

namespace {

// The controls and handlers are made in the constructor, but the list is filled only in open(),
// after init() has settled which buttons show.
class BrowseAccountReconciliationWindow : public CormiscWindow {
public:
    BrowseAccountReconciliationWindow(data::Session& session, fw::WindowEnvironment& environment,
                                      const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, "BrowseAccountReconciliation"), registry_(registry)
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Setup Account Reconciliation"));
        list_ = new QTableWidget(0, 4, &frame);
        setEquate(*list_, "?LIST");
        list_->setHorizontalHeaderLabels({QStringLiteral("Account"), QStringLiteral("Description"),
                                          QStringLiteral("Bank Name"), QStringLiteral("Bank Account")});
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->verticalHeader()->hide();
        list_->horizontalHeader()->setStretchLastSection(true);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?INSERT", "&Add", "Add a layout", ""));
        buttons->addWidget(makeButton(frame, "?CHANGE", "&Change", "Change the highlighted layout", ""));
        buttons->addWidget(makeButton(frame, "?DELETE", "&Delete", "Delete the highlighted layout", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(640, 300);

        setOkControl("?CLOSE");
        setCancelControl("");
        // `this->` is needed here, because the button variable `close` hides the member function
        // of that name. The request is looked at when the button is pressed: a view ends as
        // cancelled, any other request as completed.
        onAccepted("?CLOSE", [this] {
            this->close(request() == data::ViewRecord ? data::RequestCancelled : data::RequestCompleted);
        });
        onAccepted("?INSERT", [this] { update(data::InsertRecord); });
        onAccepted("?CHANGE", [this] { update(data::ChangeRecord); });
        onAccepted("?DELETE", [this] { update(data::DeleteRecord); });
    }

protected:
    fw::Level init() override
    {
        // The base class goes first, and any level other than Benign is handed back before the
        // buttons are touched.
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        // A list opened for view only shows the layouts.
        const bool editing = request() != data::ViewRecord;
        for (const char* button : {"?INSERT", "?CHANGE", "?DELETE"})
            control(button)->setVisible(editing);
        return fw::Level::Benign;
    }

    void open() override
    {
        WindowBase::open();
        refill();
    }

    void startHelpers() override
    {
        // The base helpers start before the column sizing and stop after it in stopHelpers(), so
        // the two methods must stay mirror images.
        CormiscWindow::startHelpers();
        columns_.init();
        columns_.addList(*list_);
    }

    void stopHelpers() override
    {
        columns_.kill();
        CormiscWindow::stopHelpers();
    }

private:
    void refill()
    {
        lines_ = reconciliationLayoutLines(session());
        list_->setRowCount(static_cast<int>(lines_.size()));
        // The colour is packed with red in the lowest byte: 0x336699 gives red 0x99, green 0x66
        // and blue 0x33. A negative value leaves the rows unshaded; otherwise rows 0, 2, 4 and so
        // on are coloured.
        const std::int32_t greenBar = session().globals().GLO_LISTBOXGREENBAR;
        for (int row = 0; row < static_cast<int>(lines_.size()); ++row) {
            const ReconciliationLayoutLine& line = lines_[static_cast<std::size_t>(row)];
            const std::string cells[] = {line.account, line.description, line.bankName, line.bankAccount};
            for (int column = 0; column < 4; ++column) {
                auto* item = new QTableWidgetItem(QString::fromStdString(cells[column]));
                if (row % 2 == 0 && greenBar >= 0)
                    item->setBackground(QColor(greenBar & 0xFF, (greenBar >> 8) & 0xFF, (greenBar >> 16) & 0xFF));
                // The table takes ownership of the item and deletes the one it replaces, so
                // refilling needs no clean-up.
                list_->setItem(row, column, item);
            }
        }
        // Keeps the highlight near where it was. With three lines left, a current row of 3 becomes
        // 2, and -1 (no row) becomes 0. An empty list is left out, as the upper bound would be -1.
        if (!lines_.empty())
            list_->selectRow(std::min(std::max(list_->currentRow(), 0), static_cast<int>(lines_.size()) - 1));
    }

    // The form on the highlighted row (none for Add); the list is read again afterwards.
    void update(std::uint8_t request)
    {
        data::Table<data::JCLIMITS>& limits = session().access<data::JCLIMITS>();
        // The record is emptied first, so Add starts from a blank one and the fetch below searches
        // by LimitID alone.
        limits.clear();
        if (request != data::InsertRecord) {
            const int row = list_->currentRow();
            if (row < 0)
                return;
            limits.rec().LimitID = lines_[static_cast<std::size_t>(row)].limitId;
            // A layout that can't be fetched, such as one removed since the list was read, ends
            // the edit before the form opens.
            if (limits.tryFetch(data::JCLIMITS::KeyLimitID) != 0)
                return;
        }
        // The call below has no argument for the request, so it must be set in the thread data
        // beforehand.
        session().thread().GLOBALREQUEST = request;
        registry_.call("UpdateAccountReconciliation", session(), environment());
        refill();
    }

    // Held by reference: the registry must outlive the window, which it does since the window is a
    // local of the function below.
    const fw::ProcedureRegistry& registry_;
    // Table row n shows lines_[n]; update() relies on this, so both may be changed only together,
    // in refill().
    std::vector<ReconciliationLayoutLine> lines_;
    QTableWidget* list_ = nullptr;
    ColumnAutoSizeClass columns_;
};

} // namespace

void BrowseAccountReconciliation(data::Session& session, fw::WindowEnvironment& environment,
                                 const fw::ProcedureRegistry& registry)
{
    BrowseAccountReconciliationWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
