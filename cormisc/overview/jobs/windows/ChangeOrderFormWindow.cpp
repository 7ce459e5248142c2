// OVViewChangeOrders: one change order of a job, its dates and amounts, and its lines with the
// total cost and estimated profit they give. OK writes the fields the user changed.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/jobs/ChangeOrderForm.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "framework/BrowseQueue.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace change_order_form_window_detail {

using Line = data::JCCOD::Record;

// A header field of the form: its equate, prompt, picture and where it stands in the row.
struct HeaderField {
    // The name the entry is known by in the window. buildWindow() gives it to the entry, and
    // open() and takeFields() find the entry again by it, so it must differ from row to row.
    const char* equate;
    const char* prompt;
    const char* picture;
    // The two functions are inverses of one another and get the same picture, so text written by
    // show can be read back by take without changing the value.
    std::string (*show)(const data::JCCOH::Record&, const char* picture);
    void (*take)(data::JCCOH::Record&, const std::string& text, const char* picture);
};

template <auto Member>
std::string showText(const data::JCCOH::Record& row, const char*)
{
    // The picture goes unused for text. The parameter is there only so that the function fits
    // HeaderField::show.
    return clip((row.*Member).str());
}

template <auto Member>
void takeText(data::JCCOH::Record& row, const std::string& text, const char*)
{
    row.*Member = text;
}

// Formats the member with its picture and drops the padding on both sides, because a right-aligned
// figure such as 250.00 would otherwise start far inside the entry. A value the picture shows as
// blank, such as a zero date under @d1b, gives an empty string.
template <auto Member>
std::string showNumber(const data::JCCOH::Record& row, const char* picture)
{
    const std::string text = clip(format(Decimal(row.*Member), picture));
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Reads the entry's text back with the picture it was shown with. The stored type picks the
// branch: a plain number, such as a date or a day count held as an integer, is cast from the
// parsed integer, and any other type is assigned the parsed decimal.
template <auto Member>
void takeNumber(data::JCCOH::Record& row, const std::string& text, const char* picture)
{
    using Stored = std::remove_cvref_t<decltype(row.*Member)>;
    // The test needs the reference stripped off first. decltype of an access through a member
    // pointer is a reference type, for which is_arithmetic_v is false, so without remove_cvref_t
    // integer members would take the decimal branch too.
    if constexpr (std::is_arithmetic_v<Stored>)
        row.*Member = static_cast<Stored>(deformat(text, picture).toInt());
    else
        row.*Member = deformat(text, picture);
}

// Drives the whole header: buildWindow() makes the entries in this order, open() fills them and
// takeFields() reads them back. A row added here is shown and read with no other change to the
// window. The show and take of a row must name the same member, or typing in one field would alter
// another.
const HeaderField changeOrderHeaderFields[] = {
    {"?JCCOH:CHANGEORDERID:2", "Change Order ID:", "@s10", showText<&data::JCCOH::Record::CHANGEORDERID>,
     takeText<&data::JCCOH::Record::CHANGEORDERID>},
    {"?JCCOH:STATUS:2", "Status:", "@s8", showText<&data::JCCOH::Record::Status>,
     takeText<&data::JCCOH::Record::Status>},
    {"?JCCOH:DESCRIPTION", "Description:", "@s30", showText<&data::JCCOH::Record::DESCRIPTION>,
     takeText<&data::JCCOH::Record::DESCRIPTION>},
    {"?JCCOH:ORIGINATIONDATE", "Origination:", "@d1b", showNumber<&data::JCCOH::Record::ORIGINATIONDATE>,
     takeNumber<&data::JCCOH::Record::ORIGINATIONDATE>},
    {"?JCCOH:AEDATE", "Submitted to A/E:", "@d1b", showNumber<&data::JCCOH::Record::AEDATE>,
     takeNumber<&data::JCCOH::Record::AEDATE>},
    {"?JCCOH:RESPONSENEEDEDDATE", "Response Needed:", "@d1b", showNumber<&data::JCCOH::Record::RESPONSENEEDEDDATE>,
     takeNumber<&data::JCCOH::Record::RESPONSENEEDEDDATE>},
    {"?JCCOH:RESPONSERECVDDATE", "A/E Response:", "@d1b", showNumber<&data::JCCOH::Record::RESPONSERECVDDATE>,
     takeNumber<&data::JCCOH::Record::RESPONSERECVDDATE>},
    {"?JCCOH:REQUESTEDAMT", "Requested", "@n-19.2", showNumber<&data::JCCOH::Record::REQUESTEDAMT>,
     takeNumber<&data::JCCOH::Record::REQUESTEDAMT>},
    {"?JCCOH:REQUESTEDTIME", "Requested time", "@n-4", showNumber<&data::JCCOH::Record::REQUESTEDTIME>,
     takeNumber<&data::JCCOH::Record::REQUESTEDTIME>},
    {"?JCCOH:APPROVEDAMT", "Approved", "@n-19.2", showNumber<&data::JCCOH::Record::APPROVEDAMT>,
     takeNumber<&data::JCCOH::Record::APPROVEDAMT>},
    {"?JCCOH:APPROVEDTIME", "Approved time", "@n-4", showNumber<&data::JCCOH::Record::APPROVEDTIME>,
     takeNumber<&data::JCCOH::Record::APPROVEDTIME>},
};

std::string changeOrderFormTitle(std::uint8_t request)
{
    // A request other than the three named here gets the last title.
    switch (request) {
    case data::ViewRecord: return "View Record";
    case data::InsertRecord: return "Adding a Change Order";
    case data::ChangeRecord: return "Viewing a Change Order";
    default: return "Update the JCCOHead File";
    }
}

// Works on two copies of the change order: asRead_ stays as it came, edited_ follows the entries.
// The session's own record is not touched until accept() has a successful or unchanged save, so
// closing the window drops what was typed.
class ChangeOrderFormWindow : public CormiscWindow {
public:
    // The session's JCCOH record must already hold the change order to show, since both copies are
    // taken from it here. Later changes to that record do not reach the window.
    ChangeOrderFormWindow(data::Session& session, fw::WindowEnvironment& environment,
                          const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewChangeOrdersName), registry_(registry),
          asRead_(session.rec<data::JCCOH>()), edited_(asRead_)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpTopic("UpdateJCCOHead");
        setHelpPage("html/OV_Active_Job_Cost.htm#ov_view_a_change_order");
        buildWindow();
        // The handlers are bound by equate, after buildWindow() has created the controls with
        // those names. ?OK goes to accept(), which decides for itself whether the window may
        // close.
        onAccepted("?OK", [this] { accept(); });
        onAccepted("?NOTES", [this] { openNotes(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
        onAccepted("?HELP", [this] { openHelp(); });
        // The approved amount is the one header field whose acceptance refreshes the figures. What
        // is typed in the others is picked up by the next takeFields(), at the latest when OK is
        // pressed.
        onAccepted("?JCCOH:APPROVEDAMT", [this] { showFigures(); });
    }

protected:
    void open() override
    {
        window().setWindowTitle(QString::fromStdString(changeOrderFormTitle(request())));
        if (request() == data::ViewRecord)
            control("?OK")->hide();
        if (session().globals().CloseAllHidden == 1)
            control("?CLOSEALL")->hide();
        // The entries must be filled before showFigures() runs below: it starts by reading them
        // back into edited_, and entries that were still empty would wipe the record's values.
        for (const HeaderField& field : changeOrderHeaderFields) {
            edit(field.equate).setText(QString::fromStdString(field.show(edited_, field.picture)));
            edit(field.equate).setReadOnly(request() == data::ViewRecord);
        }
        // The lines are looked up by the COID of the record as it was read, and the same read
        // yields their total cost. If it fails, no line is added and the window still opens, with
        // an empty list.
        std::vector<Line> read;
        if (readChangeOrderLines(session(), asRead_.COID, read, totalCosts_) == 0)
            for (const Line& line : read) {
                lines_.buffer = line;
                lines_.add();
            }
        list_->open();
        count_->setText(QString::fromStdString(changeOrderCountText(lines_.records())));
        // Comes last because the profit needs both the filled entries and the total cost from the
        // line read.
        showFigures();
    }

private:
    // The equate has to belong to a line edit, as those in changeOrderHeaderFields do. For any
    // other widget the cast gives null, which must not be dereferenced.
    QLineEdit& edit(const char* equate) { return *qobject_cast<QLineEdit*>(control(equate)); }

    void buildWindow()
    {
        QDialog& frame = window();
        auto* header = new QFormLayout;
        for (const HeaderField& field : changeOrderHeaderFields) {
            // The frame is the entry's parent, so Qt deletes it with the dialog. The same holds
            // for the other widgets made here with new.
            auto* entry = new QLineEdit(&frame);
            setEquate(*entry, field.equate);
            header->addRow(QString::fromUtf8(field.prompt), entry);
        }
        // Adds a read-only figure under the header entries. The label starts empty, and
        // showFigures() finds it by its equate.
        const auto figure = [&](const char* equate, const char* prompt) {
            auto* label = new QLabel(&frame);
            setEquate(*label, equate);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            header->addRow(QString::fromUtf8(prompt), label);
        };
        figure("?TOTALCOSTS", "Total Cost");
        figure("?ESTIMATEDPROFIT", "Estimated Profit");

        auto* view = new QTableView(&frame);
        setEquate(*view, "?BROWSE:2");
        list_ = std::make_unique<fw::BrowseQueue<Line>>(*this, *view, lines_);
        // A field and its column are tied by name, so the two strings must match. In the column
        // format the heading stands between the tildes and the picture between the @ signs: here
        // "Cost Code" and s14.
        list_->addField("JCCOD:CostCode", [](const Line& l) { return data::FieldValue(l.CostCode.str()); });
        list_->addColumn("JCCOD:CostCode", "60L(2)|M~Cost Code~@s14@");
        list_->addField("JCCOD:BUDGETREVISIONAMT",
                        [](const Line& l) { return data::FieldValue(Decimal(l.BUDGETREVISIONAMT)); });
        list_->addColumn("JCCOD:BUDGETREVISIONAMT", "76D(12)|M~Budget Change~C(0)@n-19.2@");
        list_->addField("JCCOD:QUANTITYREVISIONAMT",
                        [](const Line& l) { return data::FieldValue(Decimal(l.QUANTITYREVISIONAMT)); });
        list_->addColumn("JCCOD:QUANTITYREVISIONAMT", "76D(12)|M~Quantity Change~C(0)@n-19.2@");
        list_->model().setGreenBar(session().globals().GLO_LISTBOXGREENBAR);
        count_ = new QLabel(&frame);
        setEquate(*count_, "?LOC:RECORDCOUNTDISPLAY");
        count_->setVisible(session().globals().GLO_RECORDCOUNTS == 1);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(count_);
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?OK", "OK", "", ""));
        buttons->addWidget(makeButton(frame, "?NOTES", "Notes", "", ""));
        buttons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* closeButton = makeButton(frame, "?CANCEL", "Close", "", "");
        closeButton->setDefault(true); // F10 presses it
        buttons->addWidget(closeButton);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(header);
        layout->addWidget(new QLabel(QStringLiteral("  Change Order Detail"), &frame));
        layout->addWidget(view, 1);
        layout->addLayout(buttons);
        frame.resize(520, 560);
    }

    // Overwrites the table's fields in edited_ with what the entries hold now. Members of the
    // record that have no row in the table keep the values they were read with.
    void takeFields()
    {
        for (const HeaderField& field : changeOrderHeaderFields)
            field.take(edited_, edit(field.equate).text().toStdString(), field.picture);
    }

    // Takes the entries first, so the profit follows an approved amount that has just been typed
    // and is not yet saved.
    void showFigures()
    {
        takeFields();
        const auto show = [this](const char* equate, const Decimal& value) {
            qobject_cast<QLabel*>(control(equate))->setText(QString::fromStdString(format(value, "@n-19.2")));
        };
        show("?TOTALCOSTS", totalCosts_);
        show("?ESTIMATEDPROFIT", estimatedChangeOrderProfit(edited_, totalCosts_));
    }

    void accept()
    {
        // In view mode nothing is read from the entries or saved, and the caller is told the
        // request was cancelled.
        if (request() == data::ViewRecord) {
            close(data::RequestCancelled);
            return;
        }
        takeFields();
        std::string errorText;
        // Both copies are handed over, so that the save can tell which fields the user changed and
        // whether the stored record still matches what was read.
        switch (saveChangeOrder(session(), asRead_, edited_, errorText)) {
        case ChangeOrderSave::Saved:
        case ChangeOrderSave::Unchanged:
            // The session's record gets the edited values before the window closes, so the caller
            // finds the change order as it now stands. A save with nothing to write ends the same
            // way as one that wrote.
            session().rec<data::JCCOH>() = edited_;
            close(data::RequestCompleted);
            return;
        // Neither this case nor the failed one closes the window, so the user's text stays in the
        // entries after the message.
        case ChangeOrderSave::ChangedElsewhere:
            tell("This record was changed or deleted by another station after it was read here.|"
                 "Your changes have not been saved.");
            return;
        case ChangeOrderSave::Failed:
            tell(errorText + " Saving JCCOH");
            return;
        }
    }

    void tell(const std::string& text)
    {
        Message message;
        message.text = text;
        message.caption = window().windowTitle().toStdString();
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    void openNotes()
    {
        data::Globals& globals = session().globals();
        globals.JOBFIELD = "JCCOH";
        const std::string id = std::to_string(asRead_.COID);
        // The first 15 characters name the owner of the notes and the rest is their title. COID
        // 1234 gives "1234", 11 spaces, then "Notes for Change Order 1234 on Job" and the job. The
        // min keeps the unsigned subtraction from wrapping round for an id longer than 15
        // characters, which gets no padding.
        globals.REPORTFILTER = id + std::string(15 - std::min<std::size_t>(15, id.size()), ' ') +
                               "Notes for Change Order " + id + " on Job " + clip(asRead_.JOBID.str());
        // Where no notes procedure is registered the button does nothing more than set the two
        // globals.
        if (registry_.find("BrowseNote") != nullptr)
            registry_.call("BrowseNote", session(), environment());
    }

    const fw::ProcedureRegistry& registry_;
    // Has to be declared before edited_: members are initialised in the order of declaration, and
    // edited_ is copied from this one.
    const data::JCCOH::Record asRead_;
    data::JCCOH::Record edited_;
    Queue<Line> lines_;
    Decimal totalCosts_;
    // Declared after lines_, so it is destroyed before the queue it was built over.
    std::unique_ptr<fw::BrowseQueue<Line>> list_;
    QLabel* count_ = nullptr;
};

} // namespace change_order_form_window_detail

// The caller puts the change order into the session's JCCOH record and the kind of request into
// GLOBALREQUEST first, as the Change Orders list does for its highlighted row.
void OVViewChangeOrders(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry& registry)
{
    change_order_form_window_detail::ChangeOrderFormWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
