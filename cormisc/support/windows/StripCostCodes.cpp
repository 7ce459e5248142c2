// StripCostCodes, "Repair Cost Code Fields": the characters button 44 strips from the cost codes
// and whether they were added before or after the code. The values entered stay for the
// program's run, so that the window offers them again; "&Proceed" accepts a blank entry too.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "cormisc/utilities/logtools/RestoreRight.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace strip_cost_codes_detail {

// The dialog hands its result back through session state, not through its return value: the
// characters and their position go into the globals, and a thread flag tells whether the user
// proceeded. The caller reads these after the window has closed.
class StripCostCodesWindow : public CormiscWindow {
public:
    StripCostCodesWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, StripCostCodesName)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        // The widgets must exist before the next step, because characters_ is null until
        // buildWindow() has run and the auto-entry field is bound to *characters_.
        buildWindow();
        // Type-ahead from the characters entered before.
        charactersAutoFill_ = std::make_unique<AutoEntryField>(*this, *characters_, StripCostCodesName);
        onAccepted("?PROCEED", [this] { proceed(); });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
    }

protected:
    // Shows the globals from the last accepted run. A stored type of 0 selects the beginning and
    // every other value selects the end, so one of the two radio buttons is checked whenever the
    // window opens.
    void open() override
    {
        const data::Globals& globals = session().globals();
        characters_->setText(QString::fromStdString(globals.MOD_StripString.str()));
        (globals.MOD_StripType == 0 ? atBeginning_ : atEnd_)->setChecked(true);
    }

private:
    // Everything is stored before close(), so the caller finds a consistent set when run()
    // returns. Cancelling bypasses this method and leaves the globals and the flag as they were.
    void proceed()
    {
        charactersAutoFill_->remember();
        data::Globals& globals = session().globals();
        globals.MOD_StripString = characters_->text().toStdString();
        // The same coding as open() reads back: 0 strips at the beginning, 1 at the end.
        globals.MOD_StripType = atBeginning_->isChecked() ? 0 : 1;
        session().thread().MOD_StripProceed = 1;
        close(data::RequestCompleted);
    }

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Repair Cost Code Fields"));
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?PROCEED", "&Proceed", "", ""));
        buttons->addWidget(makeButton(frame, "?CANCEL", "&Cancel", "", ""));
        buttons->addStretch(1);
        auto* prompt = new QLabel(
            QStringLiteral("This process will strip erroneously added characters from your Cost Code Number fields "
                           "throughout the system. Please indicate the characters to be stripped and their location "
                           "in the Cost Code Number field. "),
            &frame);
        prompt->setWordWrap(true);
        characters_ = new QLineEdit(&frame);
        setEquate(*characters_, "?MOD:StripString");
        // The limit holds for typed text and for text set by open(); Qt cuts longer text to ten
        // characters.
        characters_->setMaxLength(10);
        auto* charactersLine = new QHBoxLayout;
        charactersLine->addWidget(new QLabel(QStringLiteral("Strip These Characters:"), &frame));
        charactersLine->addWidget(characters_);
        auto* options = new QGroupBox(QStringLiteral("Procedure Settings"), &frame);
        setEquate(*options, "?MOD:StripType");
        // Both radio buttons get the group box as parent, and Qt makes radio buttons with the same
        // parent exclusive. That is why proceed() needs to look at atBeginning_ alone.
        auto* radios = new QVBoxLayout(options);
        atBeginning_ = new QRadioButton(QStringLiteral("From the BEGINNING of the Cost Code"), options);
        setEquate(*atBeginning_, "?MOD:StripType:RADIO1");
        atEnd_ = new QRadioButton(QStringLiteral("From the END of the Cost Code"), options);
        setEquate(*atEnd_, "?MOD:StripType:RADIO2");
        radios->addWidget(atBeginning_);
        radios->addWidget(atEnd_);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(buttons);
        layout->addWidget(prompt);
        layout->addLayout(charactersLine);
        layout->addWidget(options);
        frame.resize(420, 240);
    }

    // The widgets belong to the dialog through their Qt parents and are not deleted here. They are
    // null until buildWindow() has run.
    QLineEdit* characters_ = nullptr;
    QRadioButton* atBeginning_ = nullptr;
    QRadioButton* atEnd_ = nullptr;
    std::unique_ptr<AutoEntryField> charactersAutoFill_;
};

} // namespace strip_cost_codes_detail

// Checks the restore right before a window is built. A user without it gets RequestCancelled and
// MOD_StripProceed is not touched, so a caller that cleared the flag first sees a refusal just
// like a cancel.
int StripCostCodes(data::Session& session, fw::WindowEnvironment& environment)
{
    if (!userMayRestore(session, "Repair Cost Code Fields"))
        return data::RequestCancelled;
    strip_cost_codes_detail::StripCostCodesWindow window(session, environment);
    return window.run();
}

} // namespace corlane::cormisc
