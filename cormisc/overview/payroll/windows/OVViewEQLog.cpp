// OVViewEQLog, "Form EQLog": one equipment usage entry with its unit, meter readings, quantity and
// amount, the journal it was posted in and where its cost went.

#include "cordata/Session.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/GLJournalPostingReports.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payroll/EquipmentLogView.h"
#include "cormisc/overview/payroll/windows/PayrollOverviewWindows.h"
#include "cormisc/overview/payroll/windows/PayrollViewerRequests.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace ov_view_eqlog_detail {

// Shows one equipment log entry read-only, in three groups of labels with a button that opens the
// posting reports of its journal. The constructor copies the session's current EQLOG record and
// builds labels tagged with equates. Once the request is accepted, init formats the copy and
// writes each text into the label with the matching equate. The journal number travels to the
// reports through a session global, so it has to be stored before the procedure is called by name.
// The request kept by init also decides which result closeForm reports.
class EquipmentLogWindow : public CormiscWindow {
public:
    // Inside the constructor the parameters session and environment hide the member functions of
    // the same names, so the handlers, which capture only this, have to write this->session() and
    // this->environment().
    EquipmentLogWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewEQLogName), registry_(registry), entry_(session.rec<data::EQLOG>())
    {
        // No control takes the standard OK role. "?CLOSE" goes through closeForm, which picks the
        // result itself, while "?CLOSE:2" is the cancel control.
        setOkControl({});
        setCancelControl("?CLOSE:2");
        buildWindow();
        onAccepted("?CLOSE", [this] { closeForm(); });
        onAccepted("?VIEWPOSTINGREPORTS", [this] {
            this->session().globals().DECIMALVARIABLE = entry_.JournalNumber;
            registry_.call(ViewPostingReportsName, this->session(), this->environment());
        });
    }

protected:
    fw::Level init() override
    {
        // The base window starts first, and any level other than Benign goes back unchanged before
        // a label is filled.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        request_ = request();
        if (refusesInsertOrDelete(*this))
            return fw::Level::Notify;
        window().setWindowTitle(request_ == data::ViewRecord ? QStringLiteral("View Record")
                                                             : QStringLiteral("Viewing an Equipment Log Entry"));
        // Under ViewRecord the button to the posting reports stays disabled.
        control<QPushButton>("?VIEWPOSTINGREPORTS")->setEnabled(request_ != data::ViewRecord);
        const EquipmentLogView view = readEquipmentLogView(session(), entry_);
        data::Table<data::EQHEADER>& units = readyTable<data::EQHEADER>(session());
        // The record buffer is emptied before the key is set, so no field of an earlier unit
        // remains in it. If the unit isn't found, the description is shown blank and the window
        // still opens.
        units.clear();
        units.rec().EQUIPMENTID = entry_.EquipmentID.str();
        const std::string unit = units.tryFetch(data::EQHEADER::KeyEquipmentID) == 0 ? units.rec().DESCRIPTION.str() : "";
        // The order of these pairs doesn't matter, because each text finds its label by equate. An
        // equate added here also needs a label with that equate in buildWindow. The two prompt
        // entries replace the captions "Distribution 1:" and "Distribution 2:" with those that
        // suit the entry.
        const std::pair<const char*, std::string> texts[] = {
            {"?EQL:EQUIPMENTID", clip(entry_.EquipmentID.str())},
            {"?EQH:DESCRIPTION", clip(unit)},
            {"?EQL:ENDMETER", number(entry_.ENDMETER, "@n-19.2")},
            {"?EQL:STARTMETER", number(entry_.STARTMETER, "@n-19.2")},
            {"?EQL:UNITS", number(entry_.UNITS, "@n-19.2")},
            {"?EQL:ADJUSTEDAMOUNT", number(entry_.ADJUSTEDAMOUNT, "@n-19.2")},
            {"?EQL:JOURNALNUMBER", number(entry_.JournalNumber, "@n_8")},
            {"?EQL:DETAILTYPE", clip(entry_.DETAILTYPE.str())},
            {"?DISTRIBUTION1:PROMPT", view.prompt1},
            {"?DISTRIBUTION1", view.line1},
            {"?DISTRIBUTION2:PROMPT", view.prompt2},
            {"?DISTRIBUTION2", view.line2},
            {"?EQL:COMMENTS", clip(entry_.COMMENTS.str())},
            {"?EQL:DATE", corlane::format(Decimal(entry_.DATE), "@d1b")},
            {"?EQL:LOCATION", clip(entry_.LOCATION.str())},
            {"?EMPLOYEENAME", view.employee}};
        for (const auto& [equate, text] : texts)
            control<QLabel>(equate)->setText(QString::fromStdString(text));
        return fw::Level::Benign;
    }

private:
    // Drops the blanks a picture puts before a value, so that "   12.50" is shown as "12.50". A
    // text made up of blanks alone has no first character to start from and becomes an empty
    // string.
    static std::string number(const Decimal& value, const char* picture)
    {
        const std::string text = corlane::format(value, picture);
        const std::size_t start = text.find_first_not_of(' ');
        return start == std::string::npos ? std::string() : text.substr(start);
    }

    // Adds a caption and an empty value label to the form. Only the value label has to carry an
    // equate; promptEquate is given where init must also replace the caption, as for the two
    // distributions.
    void row(QWidget& parent, QFormLayout& form, const char* equate, const char* prompt, const char* promptEquate = nullptr)
    {
        auto* label = new QLabel(QString::fromUtf8(prompt), &parent);
        if (promptEquate != nullptr)
            setEquate(*label, promptEquate);
        auto* shown = new QLabel(&parent);
        setEquate(*shown, equate);
        form.addRow(label, shown);
    }

    // Creates every label that init later looks up by equate, so it has to run in the constructor,
    // before init. The widgets are handed to Qt parents or layouts and go away with the dialog.
    void buildWindow()
    {
        QDialog& frame = window();
        auto* layout = new QVBoxLayout(&frame);
        auto* unit = new QGroupBox(QStringLiteral("   Equipment Information"), &frame);
        auto* unitForm = new QFormLayout(unit);
        row(*unit, *unitForm, "?EQL:EQUIPMENTID", "Equipment");
        row(*unit, *unitForm, "?EQH:DESCRIPTION", "");
        layout->addWidget(unit);
        auto* charges = new QGroupBox(QStringLiteral("   Charges"), &frame);
        auto* chargeForm = new QFormLayout(charges);
        row(*charges, *chargeForm, "?EQL:ENDMETER", "End Meter:");
        row(*charges, *chargeForm, "?EQL:STARTMETER", "Start Meter:");
        row(*charges, *chargeForm, "?EQL:UNITS", "Quantity:");
        row(*charges, *chargeForm, "?EQL:ADJUSTEDAMOUNT", "Amount:");
        row(*charges, *chargeForm, "?EQL:JOURNALNUMBER", "Posting Journal:");
        chargeForm->addRow(QString(), makeButton(*charges, "?VIEWPOSTINGREPORTS", "Posting Reports", "View Posting Reports", ""));
        layout->addWidget(charges);
        auto* detail = new QGroupBox(QStringLiteral("   Usage Detail"), &frame);
        auto* detailForm = new QFormLayout(detail);
        row(*detail, *detailForm, "?EQL:DETAILTYPE", "Detail Type:");
        row(*detail, *detailForm, "?DISTRIBUTION1", "Distribution 1:", "?DISTRIBUTION1:PROMPT");
        row(*detail, *detailForm, "?DISTRIBUTION2", "Distribution 2:", "?DISTRIBUTION2:PROMPT");
        row(*detail, *detailForm, "?EQL:COMMENTS", "Comments:");
        row(*detail, *detailForm, "?EQL:DATE", "Date:");
        row(*detail, *detailForm, "?EQL:LOCATION", "Location:");
        row(*detail, *detailForm, "?EMPLOYEENAME", "Employee:");
        layout->addWidget(detail);
        auto* bottom = new QHBoxLayout;
        bottom->addStretch();
        bottom->addWidget(makeButton(frame, "?CLOSE", "&Close", "Accept data and close the window", ""));
        bottom->addWidget(makeButton(frame, "?CLOSE:2", "&Close", "", ""));
        layout->addLayout(bottom);
    }

    void closeForm()
    {
        // The viewer changes nothing of the entry: under request 2 it completes, under 6 it
        // only closes.
        close(request_ == data::ViewRecord ? data::RequestCancelled : data::RequestCompleted);
    }

    const fw::ProcedureRegistry& registry_;
    // A copy taken at construction. Later reads into the session's EQLOG buffer don't change what
    // is shown or which journal the reports open for.
    const data::EQLOG::Record entry_;
    // Set by init from the window's request and read again by closeForm.
    int request_ = 0;
};

} // namespace ov_view_eqlog_detail

// The caller must have the wanted entry in the session's EQLOG record before the call, because the
// window takes it from there. The window lives only for the length of this call.
void OVViewEQLog(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    ov_view_eqlog_detail::EquipmentLogWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
