/*
 * Lists the jobs with their profit figures and sends the highlighted one to vidaroR. Three sets of
 * data work together: the lines on show, which each refill replaces; a queue with one entry for
 * each job that was changed or uploaded; and the module with the key and the comp card. Changing a
 * profit edits the queue entry and copies the figure back to the line, and an upload sends the
 * figure of the entry. The request runs on a worker thread, one at a time, and its answer returns
 * through the window's event loop. The busy cursor is set once for each started request, and taken
 * off by the answer or by the closing.
 */
#include "cormisc/transfer/outsidefiles/windows/ExportVidaror.h"

#include "framework/BrowseCellEditor.h"
#include "framework/BrowseModel.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/organiser/UserMailSettings.h"
#include "cormisc/transfer/outsidefiles/VidarorJobList.h"
#include "cormisc/transfer/outsidefiles/VidarorSettings.h"
#include "cormisc/transfer/outsidefiles/VidarorUpload.h"
#include "cormisc/transfer/outsidefiles/windows/ProvideAPIKey.h"
#include "cormisc/transfer/outsidefiles/windows/UpdateProfitFigureVidaroR.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/kits/BackgroundCall.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// One column of the list; figure marks the amounts, which are aligned to the right.
struct VidarorColumn {
    const char* header;
    int width;
    bool figure;
};

// The order has to match the cells array in showLine, and the number of entries the 8 used for the
// table and in the loops over its columns.
const VidarorColumn VidarorColumns[] = {
    {"Job ID", 60, false},           {"Job Name", 170, false},         {"Project Manager 1", 135, false},
    {"Project Manager 2", 135, false}, {"Project Manager 3", 135, false}, {"Superintendent", 120, false},
    {"Orig. Profit", 90, true},      {"Profit to Date", 110, true},
};

// Windows colour values (0x00BBGGRR) as Qt colours.
QColor vidarorColour(std::int32_t value)
{
    // The lowest byte is red. For example 13158655 is 0xC8C8FF, which gives red 255, green 200 and
    // blue 200, a light red; 32768 is 0x008000, which gives green 128 alone.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

class ExportVidarorWindow : public CormiscWindow {
public:
    ExportVidarorWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "ExportVidaror"),
          upload_([this](std::function<void()> call) {
              // Brings the worker's answer to the window's thread through its event loop. It
              // cannot run in the middle of send, which matters for the order of the cursor calls
              // there.
              QMetaObject::invokeMethod(&window(), std::move(call), Qt::QueuedConnection);
          })
    {
        const VidarorSettings settings = readVidarorSettings(vidarorSettingsFile(session), mailPasswordKeyFile());
        module_.apiKey = settings.apiKey;
        module_.compCard = settings.compCard;
        // Taken once, as the window is made, and not written back on closing, unlike the key and
        // the comp card.
        host_ = settings.host;
        buildControls();
        setHelpPage("JC_Export_oulinQ.htm");
        setOkControl("?Close");
        setCancelControl("");
        onAccepted("?Close", [this] { this->close(data::RequestCompleted); });
        onAccepted("?Upload", [this] { uploadHighlighted(); });
        onAccepted("?ChangeProfit", [this] { changeProfit(); });
        // Works on the window's own module_, so what it enters there is also what kill writes.
        onAccepted("?UpdateAPIKey", [this] { ProvideAPIKey(this->session(), this->environment(), module_); });
        for (const char* box : {"?ShowActive", "?ShowInactive", "?ShowClosed"})
            onAccepted(box, [this] { refill(); });
    }

protected:
    void open() override
    {
        WindowBase::open();
        // The first fill waits until the base class has opened the window; later ones come from
        // the three boxes.
        refill();
    }

    void kill() override
    {
        // A request still under way when the window closes gets no answer: its cursor goes now.
        if (upload_.busy())
            QApplication::restoreOverrideCursor();
        const std::string file = vidarorSettingsFile(session());
        writeVidarorApiKey(file, module_.apiKey, mailPasswordKeyFile());
        writeVidarorCompCard(file, module_.compCard);
        CormiscWindow::kill();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Upload Jobs to vidaroR"));
        list_ = new QTableWidget(0, 8, &frame);
        setEquate(*list_, "?List");
        QStringList headers;
        for (const VidarorColumn& column : VidarorColumns)
            headers << QString::fromUtf8(column.header);
        list_->setHorizontalHeaderLabels(headers);
        for (int column = 0; column < 8; ++column)
            list_->setColumnWidth(column, VidarorColumns[column].width);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        // The cells cannot be typed in, which leaves the double click free to act as the Change
        // Profit button.
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->verticalHeader()->hide();
        // Paints a row's own selected text colour in place of the desktop's highlight text.
        list_->setItemDelegate(new fw::BrowseCellEditor(list_));
        QObject::connect(list_, &QTableWidget::cellDoubleClicked, list_, [this](int, int) { press("?ChangeProfit"); });
        count_ = new QLabel(&frame);
        setEquate(*count_, "?RecordCount");
        count_->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        auto* prompt = new QLabel(QStringLiteral("Please tag the jobs you wish to upload to vidaroR. The Profit to Date "
                                                 "figure is calculated as the Billed to Date less the Costs to Date. If "
                                                 "you wish to modify the Profit to Date figure before uploading, click "
                                                 "the Change button."),
                                  &frame);
        prompt->setWordWrap(true);
        // These states make the first filter: active and inactive jobs are listed, closed ones
        // wait for their box.
        showActive_ = box(frame, "?ShowActive", "Show Active", true);
        showInactive_ = box(frame, "?ShowInactive", "Show Inactive", true);
        showClosed_ = box(frame, "?ShowClosed", "Show Closed", false);

        auto* top = new QHBoxLayout;
        top->addWidget(makeButton(frame, "?Upload", "Upload", "Upload the highlighted job to vidaroR", ""));
        top->addStretch(1);
        top->addWidget(count_);
        auto* boxes = new QHBoxLayout;
        boxes->addWidget(showActive_);
        boxes->addWidget(showInactive_);
        boxes->addWidget(showClosed_);
        boxes->addStretch(1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?ChangeProfit", "&Change Profit", "Change the profit figure to upload", ""));
        buttons->addWidget(makeButton(frame, "?UpdateAPIKey", "Update API Key", "Enter the vidaroR API key", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?Help", "Help", "", ""));
        QPushButton* close = makeButton(frame, "?Close", "Close", "", "");
        close->setDefault(true);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(list_, 1);
        layout->addWidget(prompt);
        layout->addLayout(boxes);
        layout->addLayout(buttons);
        frame.resize(960, 420);
    }

    QCheckBox* box(QDialog& frame, const char* equate, const char* text, bool checked)
    {
        auto* control = new QCheckBox(QString::fromUtf8(text), &frame);
        setEquate(*control, equate);
        control->setChecked(checked);
        return control;
    }

    // Builds the list anew from the three boxes. The old lines are replaced, so a pointer from
    // highlighted() does not outlive this call, while queue_ and names_ are handed on from one
    // refill to the next.
    void refill()
    {
        VidarorJobFilter filter;
        filter.active = showActive_->isChecked();
        filter.inactive = showInactive_->isChecked();
        filter.closed = showClosed_->isChecked();
        lines_ = vidarorJobLines(session(), filter, queue_, names_);
        list_->setRowCount(static_cast<int>(lines_.size()));
        for (int row = 0; row < static_cast<int>(lines_.size()); ++row)
            showLine(row);
        count_->setText(QString::fromStdString(vidarorRecordCountText(lines_.size())));
        // The highlight goes back to the first row after each refill. With no lines there is no
        // current row, and highlighted() then tells the user to select a job.
        if (!lines_.empty())
            list_->selectRow(0);
    }

    // Writes all cells of one row from its line. It serves both the refill and a single changed
    // row, since the table deletes the old item when a new one is set in its place.
    void showLine(int row)
    {
        const VidarorJobLine& line = lines_[static_cast<std::size_t>(row)];
        // Same order as VidarorColumns.
        const std::string cells[] = {line.jobId, line.jobName, line.pm1, line.pm2, line.pm3, line.super,
                                     amount(line.originalProfit), amount(line.profitToDate)};
        // A negative value means no bars; otherwise rows 0, 2, 4 and so on get this background.
        const std::int32_t greenBar = session().globals().GLO_LISTBOXGREENBAR;
        for (int column = 0; column < 8; ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[column]));
            if (VidarorColumns[column].figure)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Closed jobs in red (light red when selected), open inactive ones in green (bright
            // green when selected).
            if (line.closed) {
                // Tested before the active flag, so a closed job is red whether or not it is
                // active.
                item->setForeground(vidarorColour(255));
                item->setData(fw::BrowseModel::SelectedForegroundRole, vidarorColour(13158655));
            } else if (!line.active) {
                item->setForeground(vidarorColour(32768));
                item->setData(fw::BrowseModel::SelectedForegroundRole, vidarorColour(65280));
            }
            if (row % 2 == 0 && greenBar >= 0)
                item->setBackground(vidarorColour(greenBar));
            list_->setItem(row, column, item);
        }
    }

    // The picture pads the number to its width; left and clip take the blanks off, so the cell's
    // own right alignment places the figure.
    static std::string amount(const Decimal& value) { return clip(left(format(value, "@n-15.2"), 20)); }

    // The highlighted line; null (and told) when it has no job id or name.
    const VidarorJobLine* highlighted()
    {
        // Qt answers -1 when no row is current, which the range test below turns into null.
        const int row = list_->currentRow();
        const VidarorJobLine* line =
            row >= 0 && row < static_cast<int>(lines_.size()) ? &lines_[static_cast<std::size_t>(row)] : nullptr;
        if (line == nullptr || line->jobId.empty() || line->jobName.empty()) {
            Message message;
            message.text = "Please select a job with a valid Job ID and|Job Name.";
            message.caption = "Invalid Job";
            message.icon = MessageIcon::Information;
            session().context().messages().ask(message);
            return nullptr;
        }
        return line;
    }

    // Gives the queue's entry for the job, adding one when its record id is not there yet. The
    // project manager counts only when the entry is added: a job first met by Change Profit keeps
    // pm1 in a later upload. The result refers into queue_, so a caller that holds it for longer
    // should take a copy.
    UploadJobEntry& entryFor(const VidarorJobLine& line, const std::string& projectManager)
    {
        if (UploadJobEntry* entry = findUploadJob(queue_, line.recordId))
            return *entry;
        queue_.push_back(uploadJobEntry(line, projectManager));
        return queue_.back();
    }

    void uploadHighlighted()
    {
        const VidarorJobLine* line = highlighted();
        if (line == nullptr)
            return;
        // A copy, because the key window may run before the sending, and the answer arrives after
        // this method has returned.
        const UploadJobEntry entry = entryFor(*line, line->jobProjectManager);
        // The window is shown only for an empty key. What it leaves in module_ is not used
        // directly, since send reads the stored key again.
        if (clip(module_.apiKey).empty())
            ProvideAPIKey(session(), environment(), module_);
        send(entry);
    }

    // Starts the request and returns at once; the result is told later by the second function
    // given to start.
    void send(const UploadJobEntry& entry)
    {
        // Only a key confirmed with OK is sent: the stored one is read again.
        module_.apiKey = readVidarorSettings(vidarorSettingsFile(session()), mailPasswordKeyFile()).apiKey;
        // The body is put together here, and the worker gets copies of it, the host, the key and
        // the file path, so it touches neither the window nor the session.
        const std::string body = vidarorRequestBody(module_.compCard, entry.jobName, entry.jobId, entry.profitToDate);
        const std::string host = host_;
        const std::string key = module_.apiKey;
        const std::filesystem::path caFile = mailCaFile(session());
        const bool started = upload_.start<VidarorReply>(
            [host, key, body, caFile] { return sendVidarorUpload(host, key, body, caFile, 30); },
            [this, entry, body](VidarorReply reply) {
                // Taken off before the message, so that the answer is not shown under the busy
                // cursor.
                QApplication::restoreOverrideCursor();
                dispatch([&] {
                    // Uses the entry and the body captured at the start, so the message is about
                    // the job that was sent even if another row is highlighted by now.
                    session().context().messages().ask(vidarorOutcome(reply, entry.jobId, entry.jobName, body).message);
                    return fw::Level::Benign;
                });
            });
        // A request that was not started has set no cursor, so this path must leave without
        // setting one.
        if (!started) {
            Message message;
            message.text = "The upload of a job is still under way.|Please wait for its answer.";
            message.caption = "Upload";
            message.icon = MessageIcon::Information;
            session().context().messages().ask(message);
            return;
        }
        // Set only once the request has started, so that each one is matched by one restore, in
        // the answer or in kill. A quick answer cannot overtake it, as it waits in the event loop
        // until this method is done.
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }

    void changeProfit()
    {
        const VidarorJobLine* line = highlighted();
        if (line == nullptr)
            return;
        // Noted before the profit window runs, so that the figure goes back to the row it was
        // taken from.
        const int row = list_->currentRow();
        // A reference, not a copy: the profit window changes the queue's own entry, and a later
        // upload of the job finds that figure by the record id.
        UploadJobEntry& entry = entryFor(*line, line->pm1);
        UpdateProfitFigureVidaroR(session(), environment(), entry);
        // Keeps the figure on show equal to the one an upload would send.
        lines_[static_cast<std::size_t>(row)].profitToDate = entry.profitToDate;
        showLine(row);
    }

    VidarorModule module_;
    std::string host_;
    // Lives as long as the window and keeps the changed figures; the boxes do not clear it.
    UploadJobQueue queue_;
    std::map<std::uint32_t, std::string> names_;
    // Row n of the table shows element n, which highlighted() and changeProfit rely on.
    std::vector<VidarorJobLine> lines_;
    QTableWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
    QCheckBox* showActive_ = nullptr;
    QCheckBox* showInactive_ = nullptr;
    QCheckBox* showClosed_ = nullptr;
    // Declared last, so it is destroyed before the data and the control pointers above.
    kits::BackgroundCall upload_;
};

} // namespace

void ExportVidaror(data::Session& session, fw::WindowEnvironment& environment)
{
    ExportVidarorWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
