/*
 * Brings payroll detail rows that another copy has, and the open company lacks, into the open
 * company. Rows are first read into a HeldPayrollDetail and then inserted from there, so the
 * source and the target need not be open together. One window does both steps at a button press;
 * the other does a single step as it opens, chosen by DECIMALVARIABLE. Both work on the same
 * holder, which is made at registration and outlives the windows.
 */
#include "cormisc/support/windows/RecoverPRDetail.h"

#include "cordata/Company.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/PayrollDetailRecovery.h"
#include "cormisc/support/windows/BackupRepairs.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <filesystem>
#include <string>

namespace corlane::cormisc {

namespace recover_pr_detail_detail {

constexpr const char* RecoverCaption = "Caption";

void tellRecovery(data::Session& session, std::string text, MessageIcon icon = MessageIcon::Information)
{
    Message message;
    message.caption = "Recover Payroll Detail";
    message.icon = icon;
    message.text = std::move(text);
    session.context().messages().ask(message);
}

// Runs the whole recovery from one button. Its work never calls close(), so after a recovery, a
// refusal or a failed read the user can name another folder and press Go again.
class RecoverPRDetailWindow : public fw::WindowBase {
public:
    RecoverPRDetailWindow(data::Session& session, fw::WindowEnvironment& environment, SharedHeldPayrollDetail held)
        : WindowBase(session, environment, RecoverPRDetailName), held_(std::move(held))
    {
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromUtf8(RecoverCaption));
        folder_ = new QLineEdit(&frame);
        folder_->setMaxLength(200);
        setEquate(*folder_, "?MOD:DataPath");
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Data folder of the copy (blank: a backup of this company)"), folder_);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?PROCEED", "&Go", "", ""));
        buttons->addWidget(makeButton(frame, "?CLOSE", "&Close", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(buttons);
        frame.resize(560, 110);
        setOkControl({});
        setCancelControl("?CLOSE");
        onAccepted("?PROCEED", [this] { recover(); });
        onAccepted("?CLOSE", [this] { close(data::RequestCancelled); });
    }

private:
    // Fills held_ from the copy the user named and tells whether that worked. False covers a
    // cancelled choice of backup as well as a failed read, and recover() then stops without a
    // message of its own.
    bool holdCopy()
    {
        const std::string folder = clip(folder_->text().toStdString());
        if (folder.empty()) {
            const std::optional<BackupGeneration> generation =
                SelectBackupGeneration(session(), environment(), "Select a Backup to Recover From");
            // The test of the optional comes first, so a cancelled choice is never dereferenced
            // and held_ keeps what it had.
            return generation && holdBackedUpPayrollDetail(session(), *generation, *held_);
        }
        BackupGeneration copy;
        // A typed folder has no backup listing behind it, so only the store file is filled in and
        // the other members keep their defaults. A folder /data/copy gives the path /data/copy/
        // followed by the CompanyFile name.
        copy.storeFile = std::filesystem::path(folder) / data::Company::CompanyFile;
        return holdBackedUpPayrollDetail(session(), copy, *held_);
    }

    // Holds the copy, counts what is missing, asks, then inserts. The count comes before the
    // question so that the user agrees to a known number and nothing is written until Yes is
    // pressed.
    void recover()
    {
        if (!holdCopy())
            return;
        const std::int64_t absent = absentPayrollDetail(session(), *held_);
        // Nothing is missing, so no question is put. With 120 rows held the message reads "Every
        // one of the 120 payroll detail rows"; with 3 of them missing the question below starts "3
        // of the 120".
        if (absent == 0) {
            tellRecovery(session(), "Every one of the " + std::to_string(held_->rows.size()) +
                                        " payroll detail rows of the copy is in this company.");
            return;
        }
        Message question;
        question.caption = "Recover Payroll Detail";
        question.icon = MessageIcon::Question;
        question.text = std::to_string(absent) + " of the " + std::to_string(held_->rows.size()) +
                        " payroll detail rows of the copy are not in this company.|Insert them?";
        question.buttons = "&Yes|&No";
        // Buttons count from 1, so 2 is No: both the default and the escape answer decline, and
        // only an explicit Yes, answer 1, goes on.
        question.defaultButton = 2;
        question.escapeButton = 2;
        if (session().context().messages().ask(question) != 1)
            return;
        const std::int64_t inserted = insertHeldPayrollDetail(session(), *held_);
        // A negative result means the insertion failed, and no count is shown for it. Zero is a
        // valid count and takes the plural wording, as 2 does; only 1 takes the singular.
        if (inserted >= 0)
            tellRecovery(session(), std::to_string(inserted) + (inserted == 1 ? " payroll detail row was inserted."
                                                                               : " payroll detail rows were inserted."),
                         MessageIcon::Tick);
    }

    // The same object the other window and both registered entries use. Holding a copy here
    // therefore also changes what a later pass 2 of RecoverPRDetail2 inserts.
    SharedHeldPayrollDetail held_;
    QLineEdit* folder_ = nullptr;
};

// Does one half of the recovery per run. Pass 1 run with the source company open and pass 2 run
// later with the target open move the rows across, because the holder lasts between the two runs.
class RecoverPRDetail2Window : public fw::WindowBase {
public:
    RecoverPRDetail2Window(data::Session& session, fw::WindowEnvironment& environment, SharedHeldPayrollDetail held)
        : WindowBase(session, environment, RecoverPRDetail2Name), held_(std::move(held))
    {
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromUtf8(RecoverCaption));
        auto* progress = new QProgressBar(&frame);
        setEquate(*progress, "?PROGRESS1");
        result_ = new QLabel(&frame);
        setEquate(*result_, "?RESULT");
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(progress);
        layout->addWidget(result_);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSE", "&Close", "", ""));
        layout->addLayout(buttons);
        frame.resize(360, 110);
        setOkControl({});
        setCancelControl("?CLOSE");
        onAccepted("?CLOSE", [this] { close(data::RequestCompleted); });
    }

protected:
    // The work is done here and not in the constructor, so it happens once the window runs.
    // DECIMALVARIABLE must be set before that; a value other than 1 or 2 touches no data and
    // leaves the result line blank.
    void open() override
    {
        const Decimal pass = session().globals().DECIMALVARIABLE;
        std::string text;
        if (pass == Decimal(1)) {
            const std::int64_t held = holdCompanyPayrollDetail(session(), *held_);
            text = held < 0 ? "" : std::to_string(held) + " payroll detail rows are held.";
        } else if (pass == Decimal(2)) {
            // Inserts whatever the last hold left, from this window or the other one. Without an
            // earlier hold that is the HeldPayrollDetail as first made.
            const std::int64_t inserted = insertHeldPayrollDetail(session(), *held_);
            text = inserted < 0 ? "" : std::to_string(inserted) + " payroll detail rows were inserted.";
        }
        result_->setText(QString::fromStdString(text));
    }

private:
    SharedHeldPayrollDetail held_;
    QLabel* result_ = nullptr;
};

} // namespace recover_pr_detail_detail

void registerPayrollDetailRecovery(fw::ProcedureRegistry& registry)
{
    // Made once per registration and captured by value in both lambdas, so they share one object.
    // A holder made inside the lambdas would be new at each run, and pass 2 would never see the
    // rows of pass 1.
    auto held = std::make_shared<HeldPayrollDetail>();
    registry.add(RecoverPRDetailName, "Recover Payroll Detail",
                 [held](data::Session& session, fw::WindowEnvironment& environment) {
                     if (!userMayRestore(session, "Recover Payroll Detail"))
                         return;
                     recover_pr_detail_detail::RecoverPRDetailWindow window(session, environment, held);
                     session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(window.run());
                 });
    registry.add(RecoverPRDetail2Name, "Recover Payroll Detail",
                 [held](data::Session& session, fw::WindowEnvironment& environment) {
                     // Must come before run(), since this window reads or writes rows as it opens,
                     // with no further question.
                     if (!userMayRestore(session, "Recover Payroll Detail"))
                         return;
                     recover_pr_detail_detail::RecoverPRDetail2Window window(session, environment, held);
                     session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(window.run());
                 });
}

} // namespace corlane::cormisc
