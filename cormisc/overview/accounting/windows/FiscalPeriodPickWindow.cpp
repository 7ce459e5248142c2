// OVGetFiscalPeriod, the dialog that asks as of which fiscal period the accounting overview opens.

#include "areas/corgl/CorglProcedures.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/FiscalPeriodPick.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace fiscal_period_pick_window_detail {

// Edits module_.FPTo directly while the user steps through the periods, not only on OK. After a
// cancel, FPTo may therefore differ from what the caller passed in, and FPSelectionCancelled tells
// whether the period was confirmed.
class FiscalPeriodPickWindow : public CormiscWindow {
public:
    FiscalPeriodPickWindow(data::Session& session, fw::WindowEnvironment& environment, GLDrillDownModule& module,
                           const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVGetFiscalPeriodName), module_(module), registry_(registry)
    {
        // The OK button is not named to the base class. Its press goes to confirm(), which has to
        // store the result before the window closes.
        setOkControl({});
        setCancelControl("?CANCEL");
        buildWindow();
        onAccepted("?OK", [this] { confirm(); });
        onAccepted("?CALLLOOKUP", [this] { lookup(); });
        onAccepted("?FPTO", [this] { periodChanged(); });
    }

protected:
    void open() override { showDescription(); }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select a Fiscal Period"));
        spin_ = new QSpinBox(&frame);
        setEquate(*spin_, "?FPTO");
        // A caller that has not found the first and last periods leaves every period open.
        const bool ranged = module_.FirstFP != 0 || module_.LastFP != 0;
        // The range must be set before the value, because a new spin box stops at 99 and would cut
        // a higher period down. With both ends 0 the range is 0 to 9999; with 0 and 12 it is 0 to
        // 12.
        spin_->setRange(ranged ? module_.FirstFP : 0, ranged ? module_.LastFP : 9999);
        spin_->setValue(module_.FPTo);
        // Connected after the value is set, since periodChanged() writes to description_, which is
        // created only on the next line.
        QObject::connect(spin_, &QSpinBox::valueChanged, &frame, [this](int) { periodChanged(); });
        description_ = new QLabel(QStringLiteral("Description"), &frame);
        setEquate(*description_, "?FPDESCRIPTION");
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("As of Fiscal Period"), &frame));
        row->addWidget(spin_);
        row->addWidget(makeButton(frame, "?CALLLOOKUP", "...", "Select a fiscal period", ""));
        row->addWidget(description_, 1);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true); // F10 presses it
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?CANCEL", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(row);
        layout->addLayout(buttons);
        frame.resize(380, 110);
    }

    // Runs on each step of the spin box and when the field is accepted, so the description always
    // belongs to the period just chosen.
    void periodChanged()
    {
        module_.FPTo = static_cast<std::uint16_t>(spin_->value());
        showDescription();
    }

    void showDescription()
    {
        description_->setText(QString::fromStdString(fiscalPeriodPickDescription(session(), module_.FPTo)));
    }

    // Opens the fiscal period browse as a picker. The period goes in and comes back through the
    // GLFISCAL record buffer, which is read only if the browse completed; otherwise the spin box
    // value stands.
    void lookup()
    {
        // A window opened only for viewing must not change the period, so the button does nothing
        // there.
        if (request() == data::ViewRecord)
            return;
        module_.FPTo = static_cast<std::uint16_t>(spin_->value());
        data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session());
        periods.clear();
        periods.rec().FiscalPeriod = module_.FPTo;
        session().thread().GLOBALREQUEST = data::SelectRecord;
        registry_.call(areas::BrowseGLFiscalName, session(), environment());
        if (session().thread().GLOBALRESPONSE == data::RequestCompleted)
            module_.FPTo = periods.rec().FiscalPeriod;
        spin_->setValue(module_.FPTo);
        // setValue emits no signal when the period is unchanged, so the description is refreshed
        // here in any case.
        showDescription();
    }

    // Stores what confirmedFiscalPeriod returns for the spin box value, not the raw value. This is
    // the one place in the window that clears FPSelectionCancelled, so a caller that wants to
    // detect a cancel must set it beforehand.
    void confirm()
    {
        module_.FPTo = confirmedFiscalPeriod(session(), static_cast<std::uint16_t>(spin_->value()));
        module_.FPSelectionCancelled = 0;
        close(data::RequestCompleted);
    }

    GLDrillDownModule& module_;
    const fw::ProcedureRegistry& registry_;
    QSpinBox* spin_ = nullptr;
    QLabel* description_ = nullptr;
};

} // namespace fiscal_period_pick_window_detail

// The caller fills FPTo and, to limit the choice, FirstFP and LastFP before the call. The answer
// comes back in the same module, which must outlive the window.
void OVGetFiscalPeriod(data::Session& session, fw::WindowEnvironment& environment, GLDrillDownModule& module,
                       const fw::ProcedureRegistry& registry)
{
    fiscal_period_pick_window_detail::FiscalPeriodPickWindow window(session, environment, module, registry);
    window.run();
}

} // namespace corlane::cormisc
