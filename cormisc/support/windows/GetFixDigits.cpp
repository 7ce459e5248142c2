// GetFixDigits, "Account Number Fix Utility": the digits button 32 adds to AR account numbers
// and the side they go on. "Proceed" with a blank entry keeps the window open on the entry.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "runtime/Decimal.h"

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

namespace get_fix_digits_detail {

// The entry travels through the session globals: open() shows what JOBFIELD holds, proceed()
// writes JOBFIELD and DECIMALVARIABLE, and GetFixDigits reads both back once the window has
// closed.
class GetFixDigitsWindow : public CormiscWindow {
public:
    GetFixDigitsWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, GetFixDigitsName)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        // Has to run before the type-ahead field is made, since that dereferences digits_, which
        // is null until the controls are built.
        buildWindow();
        // Type-ahead from the digits entered before.
        digitsAutoFill_ = std::make_unique<AutoEntryField>(*this, *digits_, GetFixDigitsName);
        onAccepted("?PROCEED", [this] { proceed(); });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
    }

    // Set by an accepted Proceed and by nothing else, so the caller can tell it from Cancel and
    // from any other way of closing.
    bool proceeded() const { return proceeded_; }

protected:
    void open() override
    {
        // END is chosen on every opening; the digits entered last are shown again.
        session().globals().DECIMALVARIABLE = Decimal(2);
        // Agrees with the 2 just stored in DECIMALVARIABLE. The two radio buttons share a parent,
        // so checking this one clears the other.
        atEnd_->setChecked(true);
        // JOBFIELD is a session global, so digits accepted earlier in the session come back as the
        // starting text.
        digits_->setText(QString::fromStdString(session().globals().JOBFIELD.str()));
    }

private:
    void proceed()
    {
        const std::string typed = digits_->text().toStdString();
        // npos means the text is empty or holds nothing but spaces. Then no global is written and
        // the focus goes back to the entry. The text is tested but not trimmed: " 7" passes and
        // goes on with its leading space.
        if (typed.find_first_not_of(' ') == std::string::npos) {
            digits_->setFocus();
            return;
        }
        // Comes after the blank test, so a refused entry is not remembered for type-ahead.
        digitsAutoFill_->remember();
        data::Globals& globals = session().globals();
        globals.JOBFIELD = typed;
        // 1 stands for the beginning and 2 for the end; GetFixDigits compares with the same 1.
        globals.DECIMALVARIABLE = Decimal(atBeginning_->isChecked() ? 1 : 2);
        // Set before close(), so the flag is already there when run() returns to GetFixDigits.
        proceeded_ = true;
        close(data::RequestCompleted);
    }

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Account Number Fix Utility"));
        auto* prompt = new QLabel(
            QStringLiteral("This program will add digits to either the beginning or the end of the ARAccount field in "
                           "the AR Invoice and Receipt records. Please indicate what digits should be added and "
                           "whether they should be added to the beginning or the end of the account number."),
            &frame);
        prompt->setWordWrap(true);
        digits_ = new QLineEdit(&frame);
        setEquate(*digits_, "?JobField");
        // Limits typing to ten characters.
        digits_->setMaxLength(10);
        auto* digitsLine = new QHBoxLayout;
        digitsLine->addWidget(new QLabel(QStringLiteral("Digit(s) to add"), &frame));
        digitsLine->addWidget(digits_);
        auto* options = new QGroupBox(QStringLiteral("Process Options"), &frame);
        setEquate(*options, "?DECIMALVARIABLE");
        auto* radios = new QVBoxLayout(options);
        // Both radio buttons are children of the group box, which makes them exclude each other
        // without a QButtonGroup.
        atBeginning_ = new QRadioButton(QStringLiteral("Add to the BEGINNING of the account number"), options);
        setEquate(*atBeginning_, "?DECIMALVARIABLE:RADIO1");
        atEnd_ = new QRadioButton(QStringLiteral("Add to the END of the account number"), options);
        setEquate(*atEnd_, "?DECIMALVARIABLE:RADIO2");
        radios->addWidget(atBeginning_);
        radios->addWidget(atEnd_);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?PROCEED", "Proceed", "", ""));
        buttons->addWidget(makeButton(frame, "?CANCEL", "Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addLayout(digitsLine);
        layout->addWidget(options);
        layout->addLayout(buttons);
        frame.resize(420, 230);
    }

    QLineEdit* digits_ = nullptr;
    QRadioButton* atBeginning_ = nullptr;
    QRadioButton* atEnd_ = nullptr;
    bool proceeded_ = false;
    // Declared last, so it is destroyed first among the members and before the base class, while
    // the entry it was given still exists.
    std::unique_ptr<AutoEntryField> digitsAutoFill_;
};

} // namespace get_fix_digits_detail

// Yields no value when the right is refused or the window closes without an accepted Proceed; the
// caller then has nothing to apply. The result of run() is not used, as proceeded() decides.
std::optional<AccountDigits> GetFixDigits(data::Session& session, fw::WindowEnvironment& environment)
{
    if (!userMayRestore(session, "Account Number Fix Utility"))
        return std::nullopt;
    get_fix_digits_detail::GetFixDigitsWindow window(session, environment);
    window.run();
    if (!window.proceeded())
        return std::nullopt;
    const data::Globals& globals = session.globals();
    // The digits are read back from JOBFIELD, in the form that field keeps them, and the flag is
    // true for the beginning. Typing 55 with BEGINNING chosen gives {"55", true}; with END it
    // gives {"55", false}.
    return AccountDigits{globals.JOBFIELD.str(), Decimal(globals.DECIMALVARIABLE) == Decimal(1)};
}

} // namespace corlane::cormisc
