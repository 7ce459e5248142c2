// ConfirmFinancialExport, the window "Confirm Spreadsheet Export": asks before the statement is
// written to a workbook and sets whether master lines show their accounts and whether totals
// are formulas.

#include "cordata/Globals.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/statements/windows/StatementWindows.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace confirm_financial_export_detail {

// The window edits the caller's module directly. Both check boxes write through as they are
// toggled, so their settings stay even when the window is cancelled. Consent to the export travels
// separately, in ExportConfirmed.
class ConfirmExportWindow : public CormiscWindow {
public:
    ConfirmExportWindow(data::Session& session, fw::WindowEnvironment& environment, StatementModule& module)
        : CormiscWindow(session, environment, ConfirmFinancialExportName), module_(module)
    {
        // No control is named as OK; ?PROCEED gets its own handler at the end of the constructor.
        setOkControl({});
        setCancelControl("?CANCEL");
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Confirm Spreadsheet Export"));
        auto* prompt = new QLabel(QStringLiteral("This process will create a spreadsheet with the Balance Sheet and "
                                                 "Income Statement figures for 'the selected fiscal period."),
                                  &frame);
        setEquate(*prompt, "?PROMPT1");
        prompt->setWordWrap(true);
        expand_ = new QCheckBox(QStringLiteral("Expand Master Accounts"), &frame);
        setEquate(*expand_, "?EXPANDEXPORT");
        // The box takes its state from the module before toggled is connected, so filling it in
        // does not write back. A nonzero value shows as checked; a toggle stores exactly 1 or 0.
        expand_->setChecked(module_.ExpandMasterAccounts != 0);
        formulas_ = new QCheckBox(QStringLiteral("Export Formulas for Totaling Lines"), &frame);
        setEquate(*formulas_, "?EXPORTFORMULAS");
        formulas_->setChecked(module_.ExportFormulas != 0);
        QObject::connect(expand_, &QCheckBox::toggled, &frame,
                         [this](bool on) { module_.ExpandMasterAccounts = on ? 1 : 0; });
        QObject::connect(formulas_, &QCheckBox::toggled, &frame, [this](bool on) { module_.ExportFormulas = on ? 1 : 0; });
        QPushButton* proceed = makeButton(frame, "?PROCEED", "Create Spreadsheet", "", "");
        proceed->setDefault(true);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?BUTTON1", "?", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(proceed);
        buttons->addWidget(makeButton(frame, "?CANCEL", "Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addWidget(expand_);
        layout->addWidget(formulas_);
        layout->addLayout(buttons);
        frame.resize(420, 170);
        // This is the one place that sets ExportConfirmed. Nothing here puts it back to 0, so
        // after a cancel it still holds the value the caller gave it before opening the window.
        onAccepted("?PROCEED", [this] {
            module_.ExportConfirmed = 1;
            close(data::RequestCompleted);
        });
    }

private:
    // Held by reference, so the module must outlive the window.
    StatementModule& module_;
    QCheckBox* expand_ = nullptr;
    QCheckBox* formulas_ = nullptr;
};

} // namespace confirm_financial_export_detail

// Returns nothing: the caller reads ExportConfirmed and the two options from the module after run.
void ConfirmFinancialExport(data::Session& session, fw::WindowEnvironment& environment, StatementModule& module)
{
    confirm_financial_export_detail::ConfirmExportWindow window(session, environment, module);
    window.run();
}

} // namespace corlane::cormisc
