/*
 * Edits one imported account on a copy, so that leaving without OK changes nothing. init fills the
 * list of existing accounts, puts the copy into the controls and enables the half of the form that
 * fits the choice of new or existing. Picking an existing account writes its number into the
 * account number box, so the number is read from that one box in both cases. OK moves the controls
 * into the copy and then assigns the whole copy to the caller's record.
 */
#include "cormisc/transfer/import/windows/UpdateIIFImport.h"

#include "cordata/Session.h"
#include "framework/core/WindowEnvironment.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/frame/windows/CaseModeEntry.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/import/IIFEntries.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// The letter is what the account stores; the text is what the list shows. The first pair is also
// the one shown when the account's code is not found here.
constexpr std::array<std::pair<const char*, const char*>, 5> iifAccountTypeChoices = {{
    {"C", "Cash"}, {"W", "Working Capital"}, {"S", "Sales"}, {"V", "Credit Card"}, {"U", "None of the Above"}}};

class UpdateIIFImportWindow : public CormiscWindow {
public:
    UpdateIIFImportWindow(data::Session& session, fw::WindowEnvironment& environment, IIFAccount& entry)
        : CormiscWindow(session, environment, "UpdateIIFImport"), entry_(entry), edited_(entry)
    {
        buildControls();
        // The user's capitals for the description, and the values typed before in the three
        // entries.
        if (fw::PopupMenu* menu = environment.popupMenu())
            descriptionCase_ = std::make_unique<CaseModeEntry>(*this, *description_, "QQDescription", *menu);
        for (QLineEdit* field : {bank_, description_, number_})
            history_.push_back(std::make_unique<AutoEntryField>(*this, *field, "UpdateIIFImport"));
        setHelpTopic("UpdateQBConversion");
        onAccepted("?OK", [this] {
            // F10 finishes without leaving an entry: its value is remembered as leaving it would.
            for (const auto& field : history_)
                field->remember();
            // The controls must be read before the assignment on the next line, which is the one
            // place where the caller's record is written.
            readControls();
            entry_ = edited_;
            close(data::RequestCompleted);
        });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
        onAccepted("?QQNEW", [this] { applyChoice(); });
        onAccepted("?QQGLACCOUNT:2", [this] {
            // The first line of the list is blank and carries empty data. Choosing it leaves the
            // number already in the box alone.
            const QString chosen = existing_->currentData().toString();
            if (!chosen.isEmpty())
                number_->setText(chosen);
        });
    }

protected:
    fw::Level init() override
    {
        // Any other level from the base class stops here, before tables are read or controls
        // filled.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        session().thread().GLOBALREQUEST = 0;
        session().thread().GLOBALRESPONSE = 0;
        // The list must be filled before showEntry, which looks up the account's number in it.
        fillExistingAccounts();
        showEntry();
        // Run once by hand so that the enabled state is right from the start and not just after
        // the user's first pick.
        applyChoice();
        if (descriptionCase_)
            descriptionCase_->start();
        return fw::Level::Benign;
    }

    void kill() override
    {
        // The case handling works on a control of this window, so it is ended before the base
        // class closes down.
        if (descriptionCase_)
            descriptionCase_->kill();
        CormiscWindow::kill();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Changing an Imported Account"));
        auto* name = new QLabel(&frame);
        setEquate(*name, "?QQIMPORTCODE");
        // The imported name is a label cut to 50 characters for display; readControls never writes
        // it back.
        name->setText(QString::fromStdString(sub(entry_.importCode, 1, 50)));
        choice_ = new QComboBox(&frame);
        setEquate(*choice_, "?QQNEW");
        // The code tests the data values 1 and 0, but showEntry selects by index, so the order of
        // these two lines matters as well.
        choice_->addItem(QStringLiteral("Add a New Account"), 1);
        choice_->addItem(QStringLiteral("Use an Existing GL Account"), 0);
        group_ = new QGroupBox(QStringLiteral("General"), &frame);
        setEquate(*group_, "?GROUP1");
        number_ = new QLineEdit(group_);
        setEquate(*number_, "?QQGLACCOUNT");
        number_->setMaxLength(10);
        description_ = new QLineEdit(group_);
        setEquate(*description_, "?QQDESCRIPTION");
        description_->setMaxLength(60);
        side_ = new QComboBox(group_);
        setEquate(*side_, "?QQCREDITDEBIT");
        side_->addItem(QStringLiteral("Account Usually Carries a CREDIT Balance"), "C");
        side_->addItem(QStringLiteral("Account Usually Carries a DEBIT Balance"), "D");
        bank_ = new QLineEdit(group_);
        setEquate(*bank_, "?QQBANKNUMBER");
        bank_->setMaxLength(20);
        type_ = new QComboBox(group_);
        setEquate(*type_, "?QQACCOUNTTYPE");
        for (const auto& [code, text] : iifAccountTypeChoices)
            type_->addItem(QString::fromUtf8(text), QString::fromUtf8(code));
        auto* form = new QFormLayout(group_);
        form->addRow(QStringLiteral("Account Number"), number_);
        form->addRow(QStringLiteral("Description"), description_);
        form->addRow(side_);
        form->addRow(QStringLiteral("Bank Account Number"), bank_);
        form->addRow(QStringLiteral("Account Type"), type_);
        existingPrompt_ = new QLabel(QStringLiteral("Existing Account"), &frame);
        setEquate(*existingPrompt_, "?QQGLACCOUNT:PROMPT:2");
        existing_ = new QComboBox(&frame);
        setEquate(*existing_, "?QQGLACCOUNT:2");
        auto* top = new QFormLayout;
        top->addRow(QStringLiteral("QuickBooks Account:"), name);
        top->addRow(choice_);
        auto* existingRow = new QHBoxLayout;
        existingRow->addWidget(existingPrompt_);
        existingRow->addWidget(existing_, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?OK", "&OK", "Accept data and close the window", ""));
        buttons->addWidget(makeButton(frame, "?CANCEL", "&Cancel", "Cancel operation", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(group_);
        layout->addLayout(existingRow);
        layout->addLayout(buttons);
    }

    void fillExistingAccounts()
    {
        // The blank line at index 0 stands for no existing account. showEntry falls back to it
        // when the number is not in the chart.
        existing_->addItem(QString(), QString());
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        // If the table cannot be opened or positioned, the list keeps just its blank line and the
        // form can still describe a new account.
        if (accounts.open() != 0 || accounts.setFirst(data::GLMASTER::KeyAccount) != 0)
            return;
        // Any nonzero result ends the loop, the end of the table and a read error alike.
        for (int read = accounts.tryNext(); read == 0; read = accounts.tryNext()) {
            const std::string number = clip(accounts.rec().AccountNumber.str());
            // The line shows the number, two blanks and up to 30 characters of the description, as
            // in "1000  Petty Cash"; the clipped number alone is the data that the lookup and the
            // pick use.
            existing_->addItem(QString::fromStdString(number + "  " + sub(clip(accounts.rec().Description.str()), 1, 30)),
                               QString::fromStdString(number));
        }
    }

    void showEntry()
    {
        choice_->setCurrentIndex(edited_.isNew ? 0 : 1);
        number_->setText(QString::fromStdString(edited_.glAccount));
        description_->setText(QString::fromStdString(edited_.description));
        // The first letter alone is looked up. For a value that is neither C nor D, findData gives
        // -1, the box shows no choice, and readControls would read it back as an empty string.
        side_->setCurrentIndex(side_->findData(QString::fromStdString(sub(edited_.creditDebit, 1, 1))));
        bank_->setText(QString::fromStdString(edited_.bankNumber));
        type_->setCurrentIndex(std::max(0, type_->findData(QString::fromStdString(edited_.accountType))));
        // Searched by the clipped number stored as data, so glAccount has to match it exactly. A
        // miss gives -1, which the next line turns into index 0, the blank line.
        const int existing = existing_->findData(QString::fromStdString(edited_.glAccount));
        existing_->setCurrentIndex(std::max(0, existing));
    }

    void readControls()
    {
        // Read for both choices: the fields of a disabled group still hold their values, and these
        // go into the copy too.
        edited_.isNew = choice_->currentData().toInt() == 1;
        edited_.glAccount = clip(number_->text().toStdString());
        edited_.description = clip(description_->text().toStdString());
        edited_.creditDebit = side_->currentData().toString().toStdString();
        edited_.bankNumber = clip(bank_->text().toStdString());
        edited_.accountType = type_->currentData().toString().toStdString();
    }

    // A new account is described in the group; an existing one is only picked.
    void applyChoice()
    {
        const bool isNew = choice_->currentData().toInt() == 1;
        // Disabling the group also disables the number box inside it, but setText still works
        // there, so a picked existing account reaches the box.
        group_->setEnabled(isNew);
        existingPrompt_->setEnabled(!isNew);
        existing_->setEnabled(!isNew);
    }

    // The caller's record, which must outlive the window.
    IIFAccount& entry_;
    // The working copy that showEntry reads and readControls fills.
    IIFAccount edited_;
    QComboBox* choice_ = nullptr;
    QGroupBox* group_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLineEdit* description_ = nullptr;
    QComboBox* side_ = nullptr;
    QLineEdit* bank_ = nullptr;
    QComboBox* type_ = nullptr;
    QLabel* existingPrompt_ = nullptr;
    QComboBox* existing_ = nullptr;
    std::unique_ptr<CaseModeEntry> descriptionCase_;
    // One remembered-values helper per text entry; OK walks through them all.
    std::vector<std::unique_ptr<AutoEntryField>> history_;
};

} // namespace

void UpdateIIFImport(data::Session& session, fw::WindowEnvironment& environment, IIFAccount& entry)
{
    UpdateIIFImportWindow window(session, environment, entry);
    window.run();
}

} // namespace corlane::cormisc
