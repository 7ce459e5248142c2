/*
 * Shows one EXPIRE row for editing, dressed for a vendor or for an employee. Which of the two it
 * is gets settled once, in the constructor, and decides the help page and the icon. The compliance
 * status is handled by hand: init turns the stored code into a text for the combo box, and
 * validate turns the chosen text back into a code. The other fields are tied to the row by their
 * equates.
 */
#include "cormisc/organiser/windows/UpdateExpire.h"

#include "cordata/Session.h"
#include "cordata/tables/EXPIRE.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/KeyNavigationClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/ExpireRules.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/KeyCodes.h"
#include "framework/UpdateForm.h"
#include "framework/core/WindowEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace corlane::cormisc {

namespace {

class UpdateExpireWindow : public fw::UpdateForm {
public:
    // TakeEmployeeMarker uses the marker up, so it is called once and its answer kept. A form
    // opened afterwards without a new marker is treated as a vendor's.
    UpdateExpireWindow(data::Session& session, fw::WindowEnvironment& environment)
        : UpdateForm(session, environment, "UpdateExpire", data::EXPIRE::def()),
          employee_(TakeEmployeeMarker(session.globals()))
    {
        buildControls();
        setTitles({"Adding an Expiration Record", "Changing an Expiration Record", "Update the Expire File",
                   "View Record"});
        setHelpTopic("UpdateExpire");
        if (employee_) {
            setHelpPage("PR_Employees.htm#pr_insert_or_change_an_expiration_record_");
            setIconImage(window(), "~pr.ico");
        } else {
            setHelpPage("AP_Vendors.htm#ap_insert_or_change_an_expiration_record_screen");
            setIconImage(window(), "~ap.ico");
        }
        // These four values are not plain text and need a picture. The b that ends each picture
        // shows a zero date or amount as an empty field.
        bind("EXP:EffectiveDate", {}, "@d1b");
        bind("EXP:ExpireDate", {}, "@d1b");
        bind("EXP:Coverage", {}, "@n-15.2b");
        bind("EXP:Surcharge", {}, "@n-6.2b");
        onAccepted("?Help", [this] { openHelp(); });
        setHistoryKey(fw::CtrlKeyCode + fw::ApostropheKeyCode);
        // Just these three texts can be recalled with the history key; dates, amounts and check
        // boxes take no part.
        addHistoryField("EXP:Document");
        addHistoryField("EXP:Carrier");
        addHistoryField("EXP:PolicyNumber");
    }

    bool forEmployee() const { return employee_; }

protected:
    // The base form must accept the request before the row is read. The code and its text are both
    // kept as they were at opening, so that validate can compare them with the choice made.
    fw::Level init() override
    {
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        openedCode_ = session().rec<data::EXPIRE>().Compliance.str();
        openedText_ = ComplianceText(openedCode_);
        // A combo box that cannot be edited selects an existing item here and ignores an unknown
        // text, so the text has to be among those buildControls added.
        compliance_->setCurrentText(QString::fromStdString(openedText_));
        return fw::Level::Benign;
    }

    // Looks at the row, not at the entry, so it relies on the form having stored the typed values
    // already. An empty document type and one of blanks alone are both refused, while "  W9"
    // passes because a character other than a blank is found.
    bool validate() override
    {
        data::EXPIRE::Record& row = session().rec<data::EXPIRE>();
        if (row.Document.str().find_first_not_of(' ') == std::string::npos) {
            control<QLineEdit>("EXP:Document")->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // Set after the check above, so a refused OK leaves the row's code alone. The opened code
        // and text go along with the current text, which lets an untouched box be told from a
        // changed one.
        row.Compliance = ComplianceToSave(openedCode_, openedText_, compliance_->currentText().toStdString());
        return true;
    }

    void kill() override
    {
        popup_.kill();
        UpdateForm::kill();
    }

    void startHelpers() override { keys_.setAlerts(false); }
    void stopHelpers() override { keys_.kill(); }

private:
    void buildControls()
    {
        QDialog& frame = window();
        auto* form = new QFormLayout;
        // Adds one labelled line to the form; the order of the calls is the order on screen and of
        // the Tab key. A width of 0 sets no limit and is used for the four fields that have a
        // picture.
        auto entry = [&](const char* equate, const char* prompt, const char* tip, int width) {
            auto* line = new QLineEdit(&frame);
            setEquate(*line, equate);
            if (width > 0)
                line->setMaxLength(width);
            line->setToolTip(QString::fromUtf8(tip));
            form->addRow(QString::fromUtf8(prompt), line);
        };
        entry("EXP:Document", "Document Type", "Document Type", 20);
        entry("EXP:EffectiveDate", "Effective Date", "Effective Date of the Document", 0);
        entry("EXP:ExpireDate", "Expiration Date", "Date of the Document Expires", 0);
        entry("EXP:Carrier", "Carrier", "Insurance Carrier", 30);
        entry("EXP:PolicyNumber", "Policy Number", "Insurance Policy Number", 20);
        auto check = [&](const char* equate, const char* text, const char* tip) {
            auto* box = new QCheckBox(QString::fromUtf8(text), &frame);
            setEquate(*box, equate);
            box->setToolTip(QString::fromUtf8(tip));
            form->addRow(QString(), box);
        };
        check("EXP:Certificate", "Certificate on File", "Certificate of insurance on file");
        check("EXP:AdditionalInsured", "Additional Insured Endorsement", "Additional Insured Endorsement on file");
        check("EXP:WaiverOfSubrogation", "Waiver of Subrogation Endorsement", "Waiver of Subrogation Endorsement on file");
        entry("EXP:Coverage", "Coverage Amount", "", 0);
        entry("EXP:Surcharge", "Surcharge if Expired", "Percentage to be surcharged if insurance is expired", 0);
        compliance_ = new QComboBox(&frame);
        setEquate(*compliance_, "?Compliance");
        // The box holds texts, not codes, so the code to store has to be worked out again from the
        // text in validate.
        for (const std::string& text : ComplianceTexts())
            compliance_->addItem(QString::fromStdString(text));
        form->addRow(QStringLiteral("Compliance Status"), compliance_);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "OK", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "Cancel", "", ""));
        buttons->addWidget(makeButton(frame, "?Help", "Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form, 1);
        layout->addLayout(buttons);
        frame.resize(440, 420);
        // Member initialisers run before the constructor's body, so keys_ is ready although it is
        // declared further down.
        keys_.addException("?OK");
    }

    // Constant for the life of the form, as the marker behind it cannot be read a second time.
    const bool employee_;
    std::string openedCode_;
    std::string openedText_;
    QComboBox* compliance_ = nullptr;
    KeyNavigationClass keys_{*this};
    ClipboardPopupAlert popup_{*this};
};

} // namespace

void UpdateExpire(data::Session& session, fw::WindowEnvironment& environment)
{
    UpdateExpireWindow form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
