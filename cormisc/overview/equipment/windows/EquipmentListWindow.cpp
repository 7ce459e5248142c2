// OVBrowseEQHeader, "Equipment Cost Overview": every unit with its cost, internal and rental
// income and profit for the year in which the current fiscal period ends, and their totals.

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/EQHEADER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/equipment/EquipmentFigures.h"
#include "cormisc/overview/equipment/windows/EquipmentWindows.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace equipment_list_window_detail {

using Row = EquipmentUnitRow;

// Lists the units with their yearly figures and a line of totals, all taken from one call of
// buildEquipmentList(). The constructor lays out the window and wires the buttons, open() loads
// and opens the list, and kill() stores it. Viewing a unit reads its EQHEADER record again by id
// and then calls the unit viewer through the registry, which finds the unit in the session. The
// print buttons also go through the registry, by procedure name.
class EquipmentListWindow : public CormiscWindow {
public:
    EquipmentListWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVBrowseEQHeaderName), registry_(registry)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        buildWindow();
        onAccepted("?CHANGE:2", [this] { viewUnit(); });
        // The init-capture copies the name pointer into each handler, which keeps it valid after
        // the loop, as it points to a string literal.
        for (const auto& [button, procedure] : {std::pair{"?BUTTON5", "BROWSEEQLISTINGLIMITS"},
                                                std::pair{"?BUTTON6", "BROWSEEQANALYSISLIMITS"},
                                                std::pair{"?BUTTON7", "BROWSEEQDETAILLIMITS"}})
            onAccepted(button, [this, name = procedure] {
                // A button whose procedure is not registered does nothing. Inside the constructor
                // plain session and environment mean the parameters, which the lambda does not
                // capture, so the member functions need this->.
                if (registry_.find(name) != nullptr)
                    registry_.call(name, this->session(), this->environment());
            });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
        // Closing a list opened to select a record means that none was chosen, so it answers
        // cancelled; any other request ends as completed.
        onAccepted("?CLOSE", [this] {
            close(request() == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
        });
        // The title is read from the window when the button is pressed, not fixed at construction.
        onAccepted("?SENDTO", [this] {
            sendListTo(*this, *view_, window().windowTitle().toStdString(), "Equipment List");
        });
    }

protected:
    void open() override
    {
        // The rows must be in the list before it is opened; false marks this as a first load
        // rather than a reread.
        load(false);
        list_->open();
    }

    void kill() override
    {
        // Stored before the base kill(), because the list works on view_ and this window.
        list_->store();
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Equipment Cost Overview"));
        view_ = new QTableView(&frame);
        setEquate(*view_, "?BROWSE:1");
        view_->setToolTip(QStringLiteral("Browsing Records"));
        // Needs view_ to exist already. The list is owned here, while the view belongs to the
        // frame.
        list_ = std::make_unique<OverviewRowList<Row>>(*this, *view_, "OVBrowseEQHeader");
        OverviewRowList<Row>& l = *list_;
        l.add("EQH:EQUIPMENTID", [](const Row& r) { return data::FieldValue(r.equipmentId); },
              "50L(2)|M~Equipment ID~@s10@");
        l.add("EQH:DESCRIPTION", [](const Row& r) { return data::FieldValue(r.description); },
              "119L(2)|M~Description~@s40@");
        // This and the three columns below show figures as buildEquipmentList() worked them out;
        // profit is not computed again here, so any change to its rule belongs there.
        l.add("YTDCost", [](const Row& r) { return data::FieldValue(r.ytdCost); }, "62R(2)|M~YTD Costs~L(2)@n-19.2@");
        l.add("LOC:InternalIncome", [](const Row& r) { return data::FieldValue(r.internalIncome); },
              "62R(2)|M~Internal Income~L(2)@n-19.2@");
        l.add("LOC:RentalIncome", [](const Row& r) { return data::FieldValue(r.rentalIncome); },
              "62R(2)|M~Rental Income~L(2)@n-19.2@");
        l.add("YTDProfit", [](const Row& r) { return data::FieldValue(r.ytdProfit); },
              "60R(2)|M~YTD Profit~L(2)@n-19.2@");
        l.browse().onActivated([this] { viewUnit(); });
        // The equates must match those of the buttons made below.
        l.setRowButtons({"?CHANGE:2"}, "?SENDTO");
        addSendToMenuItem(*this, *view_, "?SENDTO");

        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        // Hidden rather than left out when record counts are off, since load() sets its text
        // either way.
        count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        auto* top = new QHBoxLayout;
        top->addStretch(1);
        top->addWidget(count);
        auto* totals = new QHBoxLayout;
        totals->addStretch(1);
        // The labels start empty and load() finds them by these same four equates. The minimum
        // width holds their place until then.
        for (const char* equate : {"?TOTALCOST", "?TOTALINTERNALINCOME", "?TOTALRENTALINCOME", "?TOTALYTDPROFIT"}) {
            auto* label = new QLabel(&frame);
            setEquate(*label, equate);
            label->setMinimumWidth(110);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            totals->addWidget(label);
        }
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeSendToButton(frame, "?SENDTO"));
        buttons->addWidget(makeButton(frame, "?CHANGE:2", "&View Equipment", "", ""));
        buttons->addWidget(makeButton(frame, "?BUTTON5", "Print Equipment Listings", "", ""));
        buttons->addWidget(makeButton(frame, "?BUTTON6", "Print Analysis Reports", "", ""));
        buttons->addWidget(makeButton(frame, "?BUTTON7", "Print Detail Reports", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close &All", "", ""));
        // From here to the end of the function this name hides the window's close().
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(view_, 1);
        layout->addLayout(totals);
        layout->addLayout(buttons);
        frame.resize(820, 440);
    }

    void load(bool reread)
    {
        std::vector<Row> rows;
        EquipmentListTotals totals;
        // Rows and totals come from the same pass, so the sums shown always belong to the rows
        // above them.
        if (buildEquipmentList(session(), rows, totals) != 0)
            return; // a read that fails leaves the list, its totals and count as they were
        list_->show(rows, reread);
        const std::pair<const char*, Decimal> shown[] = {{"?TOTALCOST", totals.cost},
                                                         {"?TOTALINTERNALINCOME", totals.internalIncome},
                                                         {"?TOTALRENTALINCOME", totals.rentalIncome},
                                                         {"?TOTALYTDPROFIT", totals.profit}};
        // The picture has no b here, so a total of zero is shown as a figure instead of a blank.
        for (const auto& [equate, value] : shown)
            control<QLabel>(equate)->setText(QString::fromStdString(format(value, "@n-19.2")));
        const std::size_t n = rows.size();
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")
            ->setText(QString::fromStdString(changeOrderCountText(n)));
    }

    void viewUnit()
    {
        // Null when no row is highlighted, for instance in an empty list; that test comes first,
        // so the request's response is left alone then.
        const Row* row = list_->highlighted();
        if (row == nullptr)
            return;
        if (request() == data::ViewRecord) {
            session().thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        data::Table<data::EQHEADER>& units = readyTable<data::EQHEADER>(session());
        // Clearing first keeps values of an earlier record out of the buffer; the key lookup then
        // needs just the id. On success the buffer holds the full unit record, which the row in
        // the list does not.
        units.clear();
        units.rec().EQUIPMENTID = row->equipmentId;
        // If the unit can no longer be read, for example because it was deleted since the list was
        // loaded, no viewer opens and no request is set.
        if (units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0)
            return;
        // Tells the viewer how it is called, so it is set directly before the call. The list keeps
        // its earlier figures when the viewer returns.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewEQHeaderName, session(), environment());
    }

    // Held by reference, so the registry must outlive the window.
    const fw::ProcedureRegistry& registry_;
    QTableView* view_ = nullptr;
    std::unique_ptr<OverviewRowList<Row>> list_;
};

} // namespace equipment_list_window_detail

// Needs no current record, as the list reads the units itself. The window lives on the stack for
// the length of run().
void OVBrowseEQHeader(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    equipment_list_window_detail::EquipmentListWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
