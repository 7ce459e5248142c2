#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/ShellOpenFile.h"
#include "cormisc/utilities/logtools/PostLogList.h"
#include "cormisc/utilities/logtools/PostingReportRetrieval.h"
#include "cormisc/utilities/logtools/windows/DirectDepositWindows.h"
#include "cormisc/utilities/logtools/windows/LogToolWindows.h"
#include "cormisc/utilities/logtools/windows/PostLogViewers.h"
#include "cordata/tables/POSTLOG.h"
#include "runtime/MessagePort.h"

#include <QBrush>
#include <QColor>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace corlane::cormisc {

namespace {

// A Clarion colour (blue, green, red in its bytes from the top) as Qt's.
QColor postLogColour(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

class PostLogWindow : public CormiscWindow {
public:
    PostLogWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "BrowsePostLog")
    {
        setKeepPlacement(fw::KeepPlacement::WhenPreserved);
        setOkControl({});
        setCancelControl("CLOSE");
        build();
        fill();
        onAccepted("?PRINT", [this] { reports(); });
        onAccepted("?DASTAG", [this] { toggleSelected(); });
        onAccepted("?CHANGE:2", [this] { viewDetail(); });
        onAccepted("?ACH", [this] { directDeposit(); });
        onAccepted("?DASUNTAGALL", [this] {
            tags_.clear();
            fill();
        });
        onAccepted("?COMPRESS", [this] {
            CompressPostings(this->session(), this->environment());
            fill();
        });
    }

private:
    void build()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Postings and Backups"));
        auto* layout = new QVBoxLayout(&frame);
        tabs_ = new QTabBar(&frame);
        setEquate(*tabs_, "?SHEET1");
        for (const char* caption :
             {"Postings", "Backups / Restores", "Data File Purges", "Instant Checks", "Abandoned Postings"})
            tabs_->addTab(QString::fromUtf8(caption));
        layout->addWidget(tabs_);
        list_ = new QTableWidget(&frame);
        setEquate(*list_, "?BROWSE:1");
        list_->setColumnCount(8);
        list_->setHorizontalHeaderLabels(
            {"", "Date", "Time", "User ID", "Description", "Journal", "Confirmation", "ACH"});
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->verticalHeader()->hide();
        list_->setMinimumSize(list_->fontMetrics().averageCharWidth() * 110, list_->fontMetrics().height() * 16);
        layout->addWidget(list_);
        auto* note = new QLabel(QStringLiteral("Postings shown in RED were finished with Warnings or Errors"), &frame);
        note->setStyleSheet(QStringLiteral("color: red"));
        setEquate(*note, "?ERRORPROMPT");
        layout->addWidget(note);
        auto* buttons = new QHBoxLayout;
        const auto button = [&](const char* caption, const char* equate) {
            auto* made = new QPushButton(QString::fromUtf8(caption), &frame);
            setEquate(*made, equate);
            buttons->addWidget(made);
        };
        button("&PDF Reports for Tagged Posting(s)", "?PRINT");
        button("View ACH File", "?ACH");
        button("&View Detail", "?CHANGE:2");
        button("&Tag / Untag", "?DASTAG");
        button("&Untag all", "?DASUNTAGALL");
        button("Compress", "?COMPRESS");
        buttons->addStretch();
        button("Close", "?CLOSE");
        layout->addLayout(buttons);
        QObject::connect(tabs_, &QTabBar::currentChanged, &frame, [this](int) { fill(); });
        QObject::connect(list_, &QTableWidget::cellDoubleClicked, &frame, [this](int, int) { press("?CHANGE:2"); });
    }

    PostLogTab tab() const { return static_cast<PostLogTab>(tabs_->currentIndex() + 1); }

    void fill()
    {
        const int keep = list_->currentRow();
        rows_ = postLogTabRows(session(), tab(), tags_);
        list_->setRowCount(static_cast<int>(rows_.size()));
        for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
            const PostLogListRow& row = rows_[static_cast<std::size_t>(r)];
            const std::vector<std::string> cells{row.tagged ? "*" : "",   row.date,         row.time,
                                                 row.userId,               row.description,  row.journalCheck,
                                                 row.confirmationAmount,   achText(row.ach)};
            for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)]));
                if (row.red)
                    item->setForeground(QBrush(postLogColour(PostLogRedText)));
                list_->setItem(r, c, item);
            }
        }
        list_->resizeColumnsToContents();
        if (!rows_.empty())
            list_->setCurrentCell(std::clamp(keep, 0, static_cast<int>(rows_.size()) - 1), 0);
    }

    static std::string achText(PostLogAch ach)
    {
        switch (ach) {
        case PostLogAch::DirectDeposit:
        case PostLogAch::CheckPosted:
            return "Yes";
        case PostLogAch::CheckNotPosted:
            return "!";
        case PostLogAch::None:
            break;
        }
        return "";
    }

    std::optional<std::int32_t> selected() const
    {
        const int row = list_->currentRow();
        if (row < 0 || row >= static_cast<int>(rows_.size()))
            return std::nullopt;
        return rows_[static_cast<std::size_t>(row)].recordId;
    }

    void toggleSelected()
    {
        const std::optional<std::int32_t> id = selected();
        if (!id)
            return;
        if (const auto found = std::find(tags_.begin(), tags_.end(), *id); found != tags_.end())
            tags_.erase(found);
        else
            tags_.insert(std::upper_bound(tags_.begin(), tags_.end(), *id), *id);
        const int next = list_->currentRow() + 1;
        fill();
        if (next < list_->rowCount())
            list_->setCurrentCell(next, 0);
    }

    void directDeposit()
    {
        const std::optional<std::int32_t> id = selected();
        if (!id)
            return;
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.clear();
        log.rec().RecordID = *id;
        if (log.tryFetch(data::POSTLOG::KeyRecordID) != 0)
            return;
        if (!postLogLookups(session()).hasDirectDeposit(log.rec().ConfirmationNo.clip())) {
            Message message;
            message.caption = "Posting ACH Information Found";
            message.text = "No ACH File information was saved for this posting.";
            message.icon = MessageIcon::Information;
            session().context().messages().ask(message);
            return;
        }
        BrowsePLDDep(session(), environment());
    }

    // The highlighted row in its viewer: the backups in the backup viewer, every other row in the
    // posting viewer. A browser opened for viewing opens neither.
    void viewDetail()
    {
        const std::optional<std::int32_t> id = selected();
        if (!id || request() == 6)
            return;
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.clear();
        log.rec().RecordID = *id;
        if (log.tryFetch(data::POSTLOG::KeyRecordID) != 0)
            return;
        session().thread().GLOBALREQUEST = 2;
        if (tab() == PostLogTab::Backups)
            ViewBackupRestore(session(), environment());
        else
            ViewPostLog(session(), environment());
        fill();
    }

    void reports()
    {
        const PostingReportRetrieval found = retrieveTaggedPostingReports(session(), tags_, selected());
        if (!found.file.empty())
            ShellOpenFile(session(), environment(), found.file.string());
    }

    QTabBar* tabs_ = nullptr;
    QTableWidget* list_ = nullptr;
    std::vector<PostLogListRow> rows_;
    std::vector<std::int32_t> tags_; // the window's own tags, in id order
};

} // namespace

int BrowsePostLog(data::Session& session, fw::WindowEnvironment& environment)
{
    PostLogWindow window(session, environment);
    return window.run();
}

} // namespace corlane::cormisc
