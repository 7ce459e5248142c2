#include "cormisc/utilities/logtools/windows/ViewEmailLog.h"

#include "cordata/Session.h"
#include "cordata/tables/EMAILLOG.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <memory>
#include <vector>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr const char* EmailFormDatePicture = "@d2";
constexpr const char* EmailFormTimePicture = "@t7";

class EmailLogForm : public CormiscWindow {
public:
    EmailLogForm(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "ViewEmailLog"), request_(session.thread().GLOBALREQUEST)
    {
        setKeepPlacement(fw::KeepPlacement::Always);
        build();
        if (viewing()) {
            // A view has nothing to write and nothing to lose: both buttons close at once.
            setOkControl({});
            setCancelControl({});
            onAccepted("?OK", [this] { close(data::RequestCancelled); });
            onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
        } else {
            // The row is written here; a failed write keeps the form open.
            setOkControl({});
            setCancelControl("CANCEL");
            onAccepted("?OK", [this] { save(); });
            // What the user types into the entries is offered again next time.
            for (QLineEdit* typed : {userId_, from_, recipient_, cc_, subject_, attachments_})
                typeAhead_.push_back(std::make_unique<AutoEntryField>(*this, *typed, "ViewEmailLog"));
        }
    }

protected:
    void kill() override
    {
        popup_.kill();
        CormiscWindow::kill();
    }

private:
    bool viewing() const { return request_ != 1 && request_ != 2; }

    QLineEdit* entry(QFormLayout& form, const char* prompt, const char* equate, const std::string& value, int width)
    {
        auto* edit = new QLineEdit(QString::fromStdString(value), &window());
        setEquate(*edit, equate);
        edit->setMaxLength(width);
        edit->setReadOnly(viewing());
        form.addRow(QString::fromUtf8(prompt), edit);
        return edit;
    }

    void build()
    {
        const data::EMAILLOG::Record& row = session().rec<data::EMAILLOG>();
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Form EmailLog"));
        auto* layout = new QVBoxLayout(&frame);
        auto* sheet = new QTabWidget(&frame);
        auto* general = new QWidget(sheet);
        auto* form = new QFormLayout(general);
        QLineEdit* id = entry(*form, "Record ID:", "?EML:RECORDID", request_ == 1 ? "" : std::to_string(row.RecordID), 11);
        // The record id is the table's own number: never typed in.
        id->setReadOnly(true);
        userId_ = entry(*form, "User ID:", "?EML:UserID", clip(row.UserID.str()), 3);
        from_ = entry(*form, "From:", "?EML:From", clip(row.From.str()), 256);
        recipient_ = entry(*form, "Recipient:", "?EML:Recipient", clip(row.Recipient.str()), 256);
        cc_ = entry(*form, "CC:", "?EML:CC", clip(row.CC.str()), 1024);
        subject_ = entry(*form, "Subject:", "?EML:Subject", clip(row.Subject.str()), 256);
        date_ = entry(*form, "Date:", "?EML:DATE",
                      row.Date == 0 ? "" : trimLeft(format(Decimal(static_cast<int>(row.Date)), EmailFormDatePicture)), 10);
        time_ = entry(*form, "Time:", "?EML:TIME",
                      row.Time == 0 ? "" : trimLeft(format(Decimal(static_cast<int>(row.Time)), EmailFormTimePicture)), 10);
        attachments_ = entry(*form, "Attachments:", "?EML:Attachments", clip(row.Attachments.str()), 1024);
        text_ = new QPlainTextEdit(QString::fromStdString(clip(row.Text.str())), general);
        setEquate(*text_, "?EML:Text");
        text_->setReadOnly(viewing());
        text_->setMinimumHeight(text_->fontMetrics().height() * 8);
        form->addRow(QStringLiteral("Text:"), text_);
        sheet->addTab(general, QStringLiteral("&1) General"));
        layout->addWidget(sheet);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        for (auto [caption, equate] : {std::pair{"&OK", "?OK"}, {"&Cancel", "?CANCEL"}, {"&Help", "?HELP"}}) {
            auto* made = new QPushButton(QString::fromUtf8(caption), &frame);
            setEquate(*made, equate);
            buttons->addWidget(made);
        }
        layout->addLayout(buttons);
        frame.resize(frame.fontMetrics().averageCharWidth() * 90, frame.fontMetrics().height() * 26);
    }

    static std::string trimLeft(std::string text)
    {
        while (!text.empty() && text.front() == ' ')
            text.erase(0, 1);
        return clip(text);
    }

    void save()
    {
        for (const std::unique_ptr<AutoEntryField>& field : typeAhead_)
            field->remember();
        data::Table<data::EMAILLOG>& log = session().access<data::EMAILLOG>();
        data::EMAILLOG::Record filled = log.rec();
        filled.UserID = userId_->text().toStdString();
        filled.From = from_->text().toStdString();
        filled.Recipient = recipient_->text().toStdString();
        filled.CC = cc_->text().toStdString();
        filled.Subject = subject_->text().toStdString();
        filled.Date = static_cast<Date>(Picture::parse(EmailFormDatePicture).deformat(date_->text().toStdString()).toInt());
        filled.Time = static_cast<Time>(Picture::parse(EmailFormTimePicture).deformat(time_->text().toStdString()).toInt());
        filled.Attachments = attachments_->text().toStdString();
        filled.Text = text_->toPlainText().toStdString();
        int code = 0;
        if (request_ == 1) {
            code = log.tryPrimeAutoInc();
            if (code == 0) {
                filled.RecordID = log.rec().RecordID;
                log.rec() = filled;
                code = log.tryInsert();
            }
        } else {
            log.rec() = filled;
            code = log.tryUpdate();
        }
        if (code != 0) {
            Message message;
            message.text = clip(session().errorText()) + " Saving EmailLog";
            session().context().messages().ask(message);
            return;
        }
        close(data::RequestCompleted);
    }

    const std::uint8_t request_;
    ClipboardPopupAlert popup_{*this}; // the fields' copy menu
    QLineEdit* userId_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* recipient_ = nullptr;
    QLineEdit* cc_ = nullptr;
    QLineEdit* subject_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* time_ = nullptr;
    QLineEdit* attachments_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    std::vector<std::unique_ptr<AutoEntryField>> typeAhead_;
};

} // namespace

int ViewEmailLog(data::Session& session, fw::WindowEnvironment& environment)
{
    EmailLogForm form(session, environment);
    return form.run();
}

} // namespace corlane::cormisc
