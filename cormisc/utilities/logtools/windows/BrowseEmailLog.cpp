/*
 * Shows the logged e-mail messages in a list with a preview and lets the user tag, delete, forward
 * or resend them. fill() is the centre: it reads the messages of the chosen sender into messages_,
 * draws one row for each and highlights the first, and the handlers that change tags or the log
 * call it afterwards. Tags are record ids kept apart from the rows, so they outlast a refill.
 * Forwarding and resending go to another procedure through the registry, with the choice and the
 * message's id passed in the session's globals.
 */
#include "cormisc/utilities/logtools/windows/BrowseEmailLog.h"

#include "cormisc/resources/windows/IconImages.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/utilities/logtools/EmailLogRows.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

class EmailLogWindow : public CormiscWindow {
public:
    // build() comes first because the two fills write into its widgets, and fillSenders() before
    // fill() because the sender chosen there decides what is read.
    EmailLogWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, "BrowseEmailLog"), registry_(registry)
    {
        setOkControl({});
        setCancelControl("CLOSE");
        build();
        fillSenders();
        fill();
        onAccepted("?DASTAG", [this] { toggle(); });
        // Tagging all replaces the tags with the listed messages, so tags set under another sender
        // are dropped.
        onAccepted("?DASTAGALL", [this] {
            tags_.clear();
            for (const data::EMAILLOG::Record& message : messages_)
                tags_.push_back(message.RecordID);
            // The messages come in display order; toggle() inserts by binary search and needs the
            // ids sorted.
            std::sort(tags_.begin(), tags_.end());
            fill();
        });
        onAccepted("?DASUNTAGALL", [this] {
            tags_.clear();
            fill();
        });
        onAccepted("?DELETE", [this] { remove(); });
        onAccepted("?FORWARD", [this] { hand("Forward"); });
        onAccepted("?RESEND", [this] { hand("Resend"); });
    }

private:
    void build()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Email Messages Sent"));
        setIconImage(frame, "eml.ico");
        auto* layout = new QVBoxLayout(&frame);
        auto* senderLine = new QHBoxLayout;
        senderLine->addWidget(new QLabel(QStringLiteral("Display messages from "), &frame));
        sender_ = new QComboBox(&frame);
        setEquate(*sender_, "?LOC:SENDER");
        senderLine->addWidget(sender_);
        senderLine->addStretch();
        layout->addLayout(senderLine);
        list_ = new QTableWidget(&frame);
        setEquate(*list_, "?BROWSE:1");
        list_->setColumnCount(6);
        list_->setHorizontalHeaderLabels({"", "", "To", "Subject", "Sent", "From"});
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->verticalHeader()->hide();
        list_->setMinimumSize(list_->fontMetrics().averageCharWidth() * 110, list_->fontMetrics().height() * 12);
        layout->addWidget(list_);
        preview_ = new QLabel(&frame);
        preview_->setWordWrap(true);
        // Message text is shown as it stands; with Qt's automatic format, text that looks like
        // HTML would be rendered as markup.
        preview_->setTextFormat(Qt::PlainText);
        setEquate(*preview_, "?PREVIEW");
        layout->addWidget(preview_);
        auto* buttons = new QHBoxLayout;
        for (const auto& [caption, equate] :
             {std::pair{"&Tag / Untag", "?DASTAG"}, std::pair{"Tag &All", "?DASTAGALL"},
              std::pair{"&Untag All", "?DASUNTAGALL"}, std::pair{"&Delete", "?DELETE"},
              std::pair{"&Forward", "?FORWARD"}, std::pair{"&Resend", "?RESEND"}, std::pair{"&Close", "?CLOSE"}}) {
            auto* button = new QPushButton(QString::fromUtf8(caption), &frame);
            setEquate(*button, equate);
            buttons->addWidget(button);
        }
        layout->addLayout(buttons);
        QObject::connect(sender_, &QComboBox::currentTextChanged, &frame, [this](const QString&) { fill(); });
        QObject::connect(list_, &QTableWidget::currentCellChanged, &frame, [this](int, int, int, int) { showPreview(); });
    }

    void fillSenders()
    {
        std::string own;
        const std::vector<std::string> senders = emailSenders(session(), own);
        // Adding the first sender changes the combo box's current text, which would run fill()
        // before the user's own sender is chosen. The signals stay blocked to the end of this
        // function, and the constructor fills the list once afterwards.
        const QSignalBlocker quiet(sender_);
        for (const std::string& one : senders)
            sender_->addItem(QString::fromStdString(one));
        // When no entry has this name, the first one stays chosen.
        sender_->setCurrentText(QString::fromStdString(own));
    }

    void fill()
    {
        // messages_ is replaced before the table is resized, so row r and messages_[r] belong
        // together from here on.
        messages_ = emailMessages(session(), sender_->currentText().toStdString());
        list_->setRowCount(static_cast<int>(messages_.size()));
        for (int r = 0; r < static_cast<int>(messages_.size()); ++r) {
            const data::EMAILLOG::Record& message = messages_[static_cast<std::size_t>(r)];
            const bool tagged = std::find(tags_.begin(), tags_.end(), message.RecordID) != tags_.end();
            const std::vector<std::string> cells{tagged ? "*" : "",
                                                 clip(message.Attachments.str()).empty() ? "" : "@",
                                                 emailRecipientShown(message.Recipient.str()),
                                                 clip(message.Subject.str()),
                                                 emailSentText(message.Date, message.Time),
                                                 clip(message.From.str())};
            for (int c = 0; c < static_cast<int>(cells.size()); ++c)
                list_->setItem(r, c, new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)])));
        }
        list_->resizeColumnsToContents();
        // The highlight returns to the first row. If row 0 was already current, Qt sends no change
        // signal although the message there may be another, hence the direct call of
        // showPreview().
        if (!messages_.empty())
            list_->setCurrentCell(0, 0);
        showPreview();
    }

    // The pointer goes into messages_ and is good until the next fill(); it is null when no row is
    // current or the row lies past the messages.
    const data::EMAILLOG::Record* highlighted() const
    {
        const int row = list_->currentRow();
        return row >= 0 && row < static_cast<int>(messages_.size()) ? &messages_[static_cast<std::size_t>(row)] : nullptr;
    }

    void showPreview()
    {
        const data::EMAILLOG::Record* message = highlighted();
        if (message == nullptr) {
            preview_->clear();
            return;
        }
        preview_->setText(QString::fromStdString(
            "To: " + clip(message->Recipient.str()) + "\nSent: " + emailSentText(message->Date, message->Time) + "\n" +
            clip(message->From.str()) + "\n" + clip(message->Subject.str()) + "\nAttachments: " +
            clip(message->Attachments.str()) + "\n\n" + clip(message->Text.str())));
    }

    // With ids 3 and 9 tagged, toggling 5 gives 3, 5, 9, and toggling 5 once more takes it out.
    // The highlight then steps down, so a run of rows can be tagged with repeated presses.
    void toggle()
    {
        const data::EMAILLOG::Record* message = highlighted();
        if (message == nullptr)
            return;
        const std::int32_t id = message->RecordID;
        if (const auto found = std::find(tags_.begin(), tags_.end(), id); found != tags_.end())
            tags_.erase(found);
        else
            tags_.insert(std::upper_bound(tags_.begin(), tags_.end(), id), id);
        // Taken before fill(), which moves the highlight to the first row; after the last row it
        // stays there.
        const int next = list_->currentRow() + 1;
        fill();
        if (next < list_->rowCount())
            list_->setCurrentCell(next, 0);
    }

    void remove()
    {
        const bool tagged = !tags_.empty();
        const data::EMAILLOG::Record* message = highlighted();
        if (!tagged && message == nullptr)
            return;
        Message question;
        question.caption = "Confirm Delete";
        question.text = tagged ? "Are you sure you want to delete the|tagged messages?"
                               : "Are you sure you want to delete the|highlighted message?";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        if (session().context().messages().ask(question) != 1)
            return;
        // Tags win over the highlight: with any tag set, the highlighted message is deleted only
        // if it is tagged itself.
        const std::vector<std::int32_t> ids = tagged ? tags_ : std::vector<std::int32_t>{message->RecordID};
        // A negative answer keeps the tags, so they still mark the same messages.
        if (deleteEmailMessages(session(), ids) >= 0)
            tags_.clear();
        fill();
    }

    // Works on the highlighted message and ignores the tags. The called procedure gets no message
    // as an argument, so both globals must be set before the call.
    void hand(const char* how)
    {
        const data::EMAILLOG::Record* message = highlighted();
        if (message == nullptr)
            return;
        session().globals().REPORTFILTER = how;
        session().globals().DECIMALVARIABLE = Decimal(message->RecordID);
        registry_.call("SENDEMAILMESSAGE", session(), environment());
        fill();
    }

    const fw::ProcedureRegistry& registry_;
    QComboBox* sender_ = nullptr;
    QTableWidget* list_ = nullptr;
    QLabel* preview_ = nullptr;
    std::vector<data::EMAILLOG::Record> messages_;
    std::vector<std::int32_t> tags_; // the window's own tags, in id order
};

} // namespace

int BrowseEmailLog(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    EmailLogWindow window(session, environment, registry);
    return window.run();
}

} // namespace corlane::cormisc
