// OVViewEQHeader, "Equipment Overview": one unit on three tabs: its master data with its
// photograph, its costs by category with income and profit (cumulative, year to date, month to
// date), and its notes.

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/frame/attachments/AttachmentProcedures.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/common/OwnerAttachments.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/equipment/EquipmentFigures.h"
#include "cormisc/overview/equipment/windows/EquipmentWindows.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace equipment_unit_window_detail {

using CostRow = EquipmentCategoryRow;
using NoteRow = OwnerNoteRow;

// loadNotes selects by this kind and updateNote hands it over in JOBFIELD for a new note, so
// reading and adding name the owner alike.
inline constexpr const char* EquipmentNotesKind = "EQHeader";

// The constructor builds the controls and wires the buttons, open() reads the figures and notes
// into them, and the button handlers work from the highlighted row of either list. Records and
// requests pass to the other procedures through the session's table buffers, thread fields and
// globals, so those must be set before each call.
class EquipmentUnitWindow : public CormiscWindow {
public:
    // The caller must have placed the unit in the EQHEADER buffer, because it is copied here,
    // before buildWindow() writes its fields into the summary labels. buildWindow() also creates
    // the two views that the send-to handlers dereference later.
    EquipmentUnitWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewEQHeaderName), registry_(registry),
          unit_(session.rec<data::EQHEADER>())
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        buildWindow();
        onAccepted("?CHANGE", [this] { viewCategory(); });
        // Does nothing when no procedure is registered under that name.
        onAccepted("?PRINTDETAIL", [this] {
            if (registry_.find("BROWSEEQDETAILLIMITS") != nullptr)
                registry_.call("BROWSEEQDETAILLIMITS", this->session(), this->environment());
        });
        onAccepted("?INSERT:2", [this] { updateNote(data::InsertRecord); });
        onAccepted("?CHANGE:3", [this] { updateNote(data::ChangeRecord); });
        onAccepted("?DELETE:2", [this] { updateNote(data::DeleteRecord); });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
        onAccepted("?CLOSE", [this] { close(data::RequestCancelled); });
        // The closing parenthesis sits in this text and the opening one in the titles below: unit
        // T-10, "Dump truck", gives "Costs by Category for Equipment (T-10) Dump truck". The
        // handlers capture it by value because they run after the constructor's local is gone.
        const std::string unitTitle = clip(unit_.EQUIPMENTID.str()) + ") " + unit_.DESCRIPTION.str();
        onAccepted("?SENDTO", [this, unitTitle] {
            sendListTo(*this, *costView_, "Costs by Category for Equipment (" + unitTitle, "Equipment Cost Categories");
        });
        onAccepted("?SENDTO:2", [this, unitTitle] {
            sendListTo(*this, *noteView_, "Notes for Equipment (" + unitTitle, "Equipment Notes");
        });
    }

protected:
    // The period has to be read before loadCosts(), which passes it on to select the figures. It
    // is read once here, so the costs and the income shown refer to the same period.
    void open() override
    {
        setTitle();
        showPhotograph();
        period_ = readEquipmentPeriod(session());
        loadCosts(false);
        loadNotes(false);
        costs_->open();
        notes_->open();
    }

    void kill() override
    {
        costs_->store();
        notes_->store();
        CormiscWindow::kill();
    }

private:
    // Each tab builder returns a page that addTab() hands to the tab widget, and every widget
    // hangs under the dialog through its Qt parent, so nothing here is deleted by hand.
    void buildWindow()
    {
        QDialog& frame = window();
        auto* tabs = new QTabWidget(&frame);
        setEquate(*tabs, "?SHEET");
        tabs->addTab(buildSummaryTab(*tabs), QStringLiteral("Equipment Summary"));
        tabs->addTab(buildCostsTab(*tabs), QStringLiteral("Costs by Category / Income"));
        tabs->addTab(buildNotesTab(*tabs), QStringLiteral("Notes"));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        // The stretch of 1 gives the extra height to the tabs when the window grows; the button
        // row keeps its own.
        layout->addWidget(tabs, 1);
        layout->addLayout(buttons);
        frame.resize(860, 520);
    }

    // Adds one prompt and value to a form column. The text is set once, from the copy of the unit
    // taken at construction; neither loadCosts() nor loadNotes() touches it.
    QLabel* shown(QWidget& parent, QFormLayout& form, const char* prompt, const char* equate, const std::string& text)
    {
        auto* label = new QLabel(QString::fromStdString(text), &parent);
        setEquate(*label, equate);
        form.addRow(QString::fromUtf8(prompt), label);
        return label;
    }

    QWidget* buildSummaryTab(QTabWidget& tabs)
    {
        auto* page = new QWidget(&tabs);
        // Neither column has a parent yet; Qt adopts them once they are added to the page's layout
        // at the end.
        auto* left = new QFormLayout;
        auto* right = new QFormLayout;
        shown(*page, *left, "Equipment ID:", "?EQH:EQUIPMENTID", clip(unit_.EQUIPMENTID.str()));
        shown(*page, *left, "Description:", "?EQH:DESCRIPTION", clip(unit_.DESCRIPTION.str()));
        shown(*page, *left, "VIN:", "?EQH:VIN", clip(unit_.VIN.str()));
        shown(*page, *left, "License Plate:", "?EQH:VEHICLELICENSE", clip(unit_.VEHICLELICENSE.str()));
        // At most ten characters are shown. A shorter or empty code is fine, since substr()
        // accepts position 0 on any string.
        shown(*page, *right, "Class Code:", "?EQH:CLASSCODE", clip(unit_.CLASSCODE.str()).substr(0, 10));
        shown(*page, *right, "Current Location:", "?EQH:LOCATION", clip(unit_.LOCATION.str()));
        shown(*page, *right, "Current Meter:", "?EQH:CURRENTMETER", format(Decimal(unit_.CURRENTMETER), "@n-19.2"));
        shown(*page, *right, "Purchase Date:", "?EQH:PURCHASEDATE", format(Decimal(unit_.PURCHASEDATE), "@d1b"));
        auto* columns = new QHBoxLayout;
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);
        photo_ = new QLabel(page);
        setEquate(*photo_, "?IMAGE1");
        // The pixmap is stretched to the label's size, so showPhotograph() must set that size in
        // the picture's proportions. The label starts hidden and takes no room in the layout,
        // which is how a unit without a photograph record stays.
        photo_->setScaledContents(true);
        photo_->hide();
        auto* layout = new QVBoxLayout(page);
        layout->addLayout(columns);
        layout->addWidget(photo_, 0, Qt::AlignLeft);
        layout->addStretch(1);
        return page;
    }

    // The view must exist before the row list that wraps it. The labels below the list get only
    // their equates here; loadCosts() finds them by those names and fills them.
    QWidget* buildCostsTab(QTabWidget& tabs)
    {
        auto* page = new QWidget(&tabs);
        costView_ = new QTableView(page);
        setEquate(*costView_, "?LIST");
        costs_ = std::make_unique<OverviewRowList<CostRow>>(*this, *costView_, "OVViewEQHeader1");
        OverviewRowList<CostRow>& l = *costs_;
        l.add("EQC:COSTCATEGORY", [](const CostRow& r) { return data::FieldValue(r.category); },
              "36L(2)|M~Category~@s10@");
        l.add("EQD:DESCRIPTION", [](const CostRow& r) { return data::FieldValue(r.description); },
              "51L(2)|M~Description~@s30@");
        // Pairs each column title with the row member it shows, so one loop can add all six. The
        // order has to stay quantity, then amount, because the loop takes the width from the
        // column's position.
        const std::pair<const char*, Decimal CostRow::*> amounts[] = {
            {"Cumulative Quantity", &CostRow::cumulativeQuantity}, {"Cumulative Amount", &CostRow::cumulativeAmount},
            {"Year to Date Quantity", &CostRow::ytdQuantity},      {"Year to Date Amount", &CostRow::ytdAmount},
            {"Month to Date Quantity", &CostRow::mtdQuantity},     {"Month to Date Amount", &CostRow::mtdAmount}};
        int column = 0;
        for (const auto& [title, figure] : amounts) {
            // Even columns are quantities and get width 38, odd ones are amounts and get 56:
            // column 0 becomes "38R(2)|M~Cumulative Quantity~L(2)@n-19.2@", column 1 starts with
            // "56R(2)".
            const std::string format = std::string(column % 2 == 0 ? "38" : "56") + "R(2)|M~" + title + "~L(2)@n-19.2@";
            // The member pointer is copied into the lambda, which outlives this pass of the loop.
            // The init capture is needed because a structured binding cannot be captured by plain
            // name before C++20.
            l.add(title, [figure = figure](const CostRow& r) { return data::FieldValue(r.*figure); }, format.c_str());
            ++column;
        }
        // Activating a row takes the same path as pressing ?CHANGE.
        l.browse().onActivated([this] { viewCategory(); });
        l.setRowButtons({"?CHANGE"}, "?SENDTO");
        addSendToMenuItem(*this, *costView_, "?SENDTO");

        auto* count = new QLabel(page);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        // The global setting only decides whether the count is seen; loadCosts() writes its text
        // either way.
        count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        auto* figures = new QGridLayout;
        setEquate(*page, "?FIGUREGROUP");
        // Each row holds a caption and then six equates: quantity and amount for cumulative, year
        // to date and month to date, in the order of the list's columns. loadCosts() repeats these
        // names in its own arrays, so a label renamed here must be renamed there too.
        const char* rows[][7] = {
            {"Total Costs", "?TOTALCUMULATIVEQUANTITY", "?TOTALCUMULATIVEAMOUNT", "?TOTALYTDQUANTITY", "?TOTALYTDAMOUNT",
             "?TOTALMTDQUANTITY", "?TOTALMTDAMOUNT"},
            {"Internal Income", "?EQH:CUMULATIVEINTERNALUNITS", "?EQH:CUMULATIVEINTERNALINCOME", "?EQP:INTERNALUNITS",
             "?EQP:INTERNALINCOME", "?EQPM:INTERNALUNITS", "?EQPM:INTERNALINCOME"},
            {"Rental Income", "?EQH:CUMULATIVERENTALUNITS", "?EQH:CUMULATIVERENTALINCOME", "?EQP:RENTALUNITS",
             "?EQP:RENTALINCOME", "?EQPM:RENTALUNITS", "?EQPM:RENTALINCOME"},
            {"Total Income", "?TOTALCUMULATIVEINCOMEQ", "?TOTALCUMULATIVEINCOMEA", "?TOTALYTDINCOMEQ",
             "?TOTALYTDINCOMEA", "?TOTALMTDINCOMEQ", "?TOTALMTDINCOMEA"},
            {"Profit", "", "?CUMULATIVEPROFIT", "", "?YTDPROFIT", "", "?MTDPROFIT"}};
        int line = 0;
        for (const auto& row : rows) {
            figures->addWidget(new QLabel(QString::fromUtf8(row[0]), page), line, 0);
            for (int c = 1; c < 7; ++c) {
                // Profit has amounts but no quantities. Its blank entries at 1, 3 and 5 are
                // skipped while the column number still advances, so the three profits land in
                // grid columns 2, 4 and 6, under the amounts.
                if (row[c][0] == '\0')
                    continue;
                auto* label = new QLabel(page);
                setEquate(*label, row[c]);
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                figures->addWidget(label, line, c);
            }
            ++line;
        }
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(count);
        buttons->addWidget(makeSendToButton(*page, "?SENDTO"));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(*page, "?CHANGE", "&View Cost Category", "", ""));
        buttons->addWidget(makeButton(*page, "?PRINTDETAIL", "Print Detail Listing", "", ""));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(costView_, 1);
        layout->addLayout(figures);
        layout->addLayout(buttons);
        return page;
    }

    QWidget* buildNotesTab(QTabWidget& tabs)
    {
        auto* page = new QWidget(&tabs);
        noteView_ = new QTableView(page);
        setEquate(*noteView_, "?LIST:3");
        notes_ = std::make_unique<OverviewRowList<NoteRow>>(*this, *noteView_, "OVViewEQHeader2");
        // The date goes in as a plain number, and the column's @d1 picture turns it into a date
        // for display.
        notes_->add("NOTE:Date", [](const NoteRow& r) { return data::FieldValue(std::int64_t(r.date)); },
                    "42R(2)|M~Date~L(2)@d1@");
        notes_->add("NOTE:Heading", [](const NoteRow& r) { return data::FieldValue(r.heading); },
                    "80L(2)|M~Heading~@s20@");
        notes_->add("NOTE:NOTE", [](const NoteRow& r) { return data::FieldValue(r.note); }, "1020L(2)|M~Note~@s255@");
        // Activating a note opens it for change, as ?CHANGE:3 does.
        notes_->browse().onActivated([this] { updateNote(data::ChangeRecord); });
        notes_->setRowButtons({"?CHANGE:3", "?DELETE:2"}, "?SENDTO:2");
        addSendToMenuItem(*this, *noteView_, "?SENDTO:2");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeSendToButton(*page, "?SENDTO:2"));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(*page, "?INSERT:2", "&Add", "", ""));
        buttons->addWidget(makeButton(*page, "?CHANGE:3", "&Change", "", ""));
        buttons->addWidget(makeButton(*page, "?DELETE:2", "&Delete", "", ""));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(noteView_, 1);
        layout->addLayout(buttons);
        return page;
    }

    // The request chooses the title: viewing and inserting have fixed texts, and any other request
    // names the unit, as in "Equipment Overview  (T-10 - Dump truck)". The joined text is clipped
    // so that the parenthesis closes right after the description.
    void setTitle()
    {
        const std::string text = clip(unit_.EQUIPMENTID.str()) + " - " + unit_.DESCRIPTION.str();
        const std::string title = request() == data::ViewRecord     ? std::string("View Record")
                                  : request() == data::InsertRecord ? std::string("Adding a EQHeader Record  (New)")
                                                                    : "Equipment Overview  (" + clip(text) + ")";
        window().setWindowTitle(QString::fromStdString(title));
    }

    // The unit's photograph, fitted into the frame above the tabs' foot; the built-in picture
    // when its document cannot be extracted.
    void showPhotograph()
    {
        data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session());
        images.clear();
        images.rec().Type = "Equipment";
        images.rec().StringID = unit_.EQUIPMENTID.str();
        // set() starts the read at the unit's entries in the key; it does not keep the loop inside
        // them, so the loop tests type and unit itself.
        if (images.set(data::IMAGES::KeyTypeStringID) != 0)
            return;
        bool found = false;
        while (!found && images.tryNext() == 0) {
            // The first row of another type or unit ends the search, for the unit's own images
            // have then been passed. Both sides are clipped so that padding does not make equal
            // values differ.
            if (clip(images.rec().Type.str()) != "Equipment" || clip(images.rec().StringID.str()) != clip(unit_.EQUIPMENTID.str()))
                break;
            // A unit may have several images; the first one with this caption wins and stays in
            // the IMAGES buffer when the extraction is called.
            found = clip(images.rec().Caption.str()) == "Equipment Photograph";
        }
        // Without such a record the label remains hidden, while a record whose file yields no
        // picture gets the boxed text below.
        if (!found)
            return;
        data::Globals& globals = session().globals();
        // Reset before the call, so that a file name left by an earlier extraction is not shown as
        // this unit's photograph when the procedure is not registered or sets no name.
        globals.PDFFILENAME = "";
        if (registry_.find(ExtractImageFileName) != nullptr)
            registry_.call(ExtractImageFileName, session(), environment());
        const QPixmap picture(QString::fromStdString(clip(globals.PDFFILENAME.str())));
        photo_->show();
        if (picture.isNull()) { // the document could not be extracted: the "no photo" symbol
            photo_->setText(QStringLiteral("No Photo"));
            photo_->setAlignment(Qt::AlignCenter);
            photo_->setFrameShape(QFrame::Box);
            photo_->setFixedSize(140, 140);
            return;
        }
        const PhotoPlacement place = fitEquipmentPhoto(picture.width(), picture.height());
        // Dialog units are taken as two pixels, the window's own scale.
        photo_->setPixmap(picture);
        // A placement of 70 by 50 dialog units makes the label 140 by 100 pixels, and the scaled
        // contents fill it.
        photo_->setFixedSize(static_cast<int>(place.width * 2), static_cast<int>(place.height * 2));
    }

    // Fills the category list, the grid of totals and the record count from a single read, so that
    // the three agree with one another.
    void loadCosts(bool reread)
    {
        EquipmentUnitFigures figures;
        // The read goes into a local, so nothing half read reaches the window.
        if (equipmentUnitFigures(session(), unit_, period_, figures) != 0)
            return; // a read that fails leaves the list and its figures as they were
        costs_->show(figures.categories, reread);
        // The equate must be one that buildCostsTab() assigned, since the label found is used
        // directly. The style is written on every call, so a figure that was red loses the colour
        // when it is refreshed with a value that is not.
        auto put = [this](const char* equate, const Decimal& value, bool red = false) {
            auto* label = control<QLabel>(equate);
            label->setText(QString::fromStdString(format(value, "@n-19.2")));
            label->setStyleSheet(red ? QStringLiteral("color: #ff0000") : QString());
        };
        // In all of these arrays index 0 is cumulative, 1 year to date and 2 month to date, the
        // same order as the arrays inside the figures. One index therefore serves both in the loop
        // below.
        const char* costQ[] = {"?TOTALCUMULATIVEQUANTITY", "?TOTALYTDQUANTITY", "?TOTALMTDQUANTITY"};
        const char* costA[] = {"?TOTALCUMULATIVEAMOUNT", "?TOTALYTDAMOUNT", "?TOTALMTDAMOUNT"};
        const char* internalQ[] = {"?EQH:CUMULATIVEINTERNALUNITS", "?EQP:INTERNALUNITS", "?EQPM:INTERNALUNITS"};
        const char* internalA[] = {"?EQH:CUMULATIVEINTERNALINCOME", "?EQP:INTERNALINCOME", "?EQPM:INTERNALINCOME"};
        const char* rentalQ[] = {"?EQH:CUMULATIVERENTALUNITS", "?EQP:RENTALUNITS", "?EQPM:RENTALUNITS"};
        const char* rentalA[] = {"?EQH:CUMULATIVERENTALINCOME", "?EQP:RENTALINCOME", "?EQPM:RENTALINCOME"};
        const char* incomeQ[] = {"?TOTALCUMULATIVEINCOMEQ", "?TOTALYTDINCOMEQ", "?TOTALMTDINCOMEQ"};
        const char* incomeA[] = {"?TOTALCUMULATIVEINCOMEA", "?TOTALYTDINCOMEA", "?TOTALMTDINCOMEA"};
        const char* profit[] = {"?CUMULATIVEPROFIT", "?YTDPROFIT", "?MTDPROFIT"};
        for (int c = 0; c < 3; ++c) {
            put(costQ[c], figures.costs.quantity[c]);
            put(costA[c], figures.costs.amount[c]);
            put(internalQ[c], figures.internalIncome.quantity[c]);
            put(internalA[c], figures.internalIncome.amount[c]);
            put(rentalQ[c], figures.rentalIncome.quantity[c]);
            put(rentalA[c], figures.rentalIncome.amount[c]);
            put(incomeQ[c], figures.totalIncome.quantity[c]);
            put(incomeA[c], figures.totalIncome.amount[c]);
            // A profit of -250.00 is shown in red; zero keeps the normal colour.
            put(profit[c], figures.profit[c], figures.profit[c].isNegative());
        }
        const std::size_t n = figures.categories.size();
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")
            ->setText(QString::fromStdString(changeOrderCountText(n)));
    }

    // Reads the notes whose owner is this kind and the clipped equipment ID. A failed read leaves
    // the list as it was, because the rows are collected in a local first.
    void loadNotes(bool reread)
    {
        AttachmentOwner owner;
        owner.kind = EquipmentNotesKind;
        owner.stringId = clip(unit_.EQUIPMENTID.str());
        std::vector<NoteRow> rows;
        if (loadOwnerNotes(session(), owner, rows) == 0)
            notes_->show(rows, reread);
    }

    // Opens the highlighted category in its own window, which takes its cost row from the EQCOST
    // buffer. With no row highlighted, or when this window was itself opened only to view, it
    // answers cancelled and opens nothing.
    void viewCategory()
    {
        const CostRow* row = costs_->highlighted();
        if (row == nullptr || request() == data::ViewRecord) {
            session().thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        data::Table<data::EQCOST>& costs = readyTable<data::EQCOST>(session());
        costs.clear();
        // The list holds display rows only, so the stored record is fetched by its ID; if that
        // fails, no window opens.
        costs.rec().RecordID = row->costRecordId;
        if (costs.tryFetch(data::EQCOST::KeyRecordID) != 0)
            return;
        data::Table<data::EQCODE>& codes = readyTable<data::EQCODE>(session());
        codes.clear();
        codes.rec().CategoryID = row->category;
        // A category without a code record is still opened. The buffer is cleared so that it does
        // not carry another category's code along.
        if (codes.tryFetch(data::EQCODE::KeyCategoryID) != 0)
            codes.clear();
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        // No find() is needed first: registerEquipmentOverviewWindows() adds this name together
        // with the one for this window.
        registry_.call(OVViewEQCostName, session(), environment());
    }

    // Serves add, change and delete alike. The parameter hides the window's own request(), hence
    // this->request() in the test below, which refuses all three while the unit is only being
    // viewed.
    void updateNote(std::uint8_t request)
    {
        if (this->request() == data::ViewRecord) {
            session().thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        // Change and delete work on an existing note, which is fetched into the NOTES buffer by
        // the row's ID. An insert has no row to fetch and passes the owner in two globals instead,
        // with the same kind and clipped ID that loadNotes() selects by.
        if (request != data::InsertRecord) {
            const NoteRow* row = notes_->highlighted();
            if (row == nullptr)
                return;
            data::Table<data::NOTES>& notes = readyTable<data::NOTES>(session());
            notes.clear();
            notes.rec().RecordID = row->recordId;
            if (notes.tryFetch(data::NOTES::KeyRecordID) != 0)
                return;
        } else {
            data::Globals& globals = session().globals();
            globals.JOBFIELD = EquipmentNotesKind;
            globals.REPORTFILTER = clip(unit_.EQUIPMENTID.str());
        }
        session().thread().GLOBALREQUEST = request;
        if (registry_.find("UpdateNotes") != nullptr)
            registry_.call("UpdateNotes", session(), environment());
        // The notes are read again whatever UpdateNotes answered, so the list follows the stored
        // notes after a cancel as well.
        loadNotes(true);
    }

    // Held by reference, so the registry must outlive the window.
    const fw::ProcedureRegistry& registry_;
    // A copy, so titles, notes and photograph keep to this unit even if another procedure moves
    // the EQHEADER buffer while the window is open.
    data::EQHEADER::Record unit_;
    EquipmentPeriod period_;
    QLabel* photo_ = nullptr;
    QTableView* costView_ = nullptr;
    QTableView* noteView_ = nullptr;
    // Both refer to views of this dialog. As members of the derived class they are destroyed
    // before the base class and whatever it owns.
    std::unique_ptr<OverviewRowList<CostRow>> costs_;
    std::unique_ptr<OverviewRowList<NoteRow>> notes_;
};

} // namespace equipment_unit_window_detail

// The window lives on the stack for this call only, and its handlers, which capture it by pointer,
// may not be used after run() returns.
void OVViewEQHeader(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    equipment_unit_window_detail::EquipmentUnitWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
