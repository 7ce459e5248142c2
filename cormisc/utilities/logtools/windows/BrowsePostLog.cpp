#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/ShellOpenFile.h"
#include "cormisc/utilities/logtools/EmailVouchers.h"
#include "cormisc/organiser/windows/SendListContents.h"
#include "cormisc/frame/windows/SendToWindow.h"
#include "cormisc/utilities/logtools/PostLogList.h"
#include "cormisc/utilities/logtools/PostLogSearch.h"
#include "cormisc/utilities/logtools/PostingReportRetrieval.h"
#include "cormisc/utilities/logtools/windows/DirectDepositWindows.h"
#include "cormisc/utilities/logtools/windows/LogToolWindows.h"
#include "cormisc/utilities/logtools/windows/PostLogViewers.h"
#include "cordata/tables/POSTLOG.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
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
    PostLogWindow(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, "BrowsePostLog"), registry_(registry)
    {
        setKeepPlacement(fw::KeepPlacement::WhenPreserved);
        setOkControl({});
        setCancelControl("CLOSE");
        build();
        fill();
        onAccepted("?PRINT", [this] { reports(); });
        onAccepted("?DASTAG", [this] { toggleSelected(); });
        onAccepted("?CHANGE:2", [this] { viewDetail(); });
        onAccepted("?CHANGEPOSTING", [this] { viewDetail(); });
        onAccepted("?ACH", [this] { directDeposit(); });
        onAccepted("?EMAILVOUCHERS", [this] { emailVouchers(); });
        onAccepted("?DASUNTAGALL", [this] {
            tags_.clear();
            fill();
        });
        onAccepted("?DASTAGALL", [this] {
            tags_ = tagAllRows(rows_);
            fill();
        });
        onAccepted("?DASREVTAG", [this] {
            tags_ = reverseTags(rows_);
            fill();
        });
        onAccepted("?DASSHOWTAG", [this] { cycleTagView(); });
        onAccepted("?FIND", [this] { find(); });
        onAccepted("?SENDTO", [this] { sendTo(); });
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
        backups_ = new QTableWidget(&frame);
        setEquate(*backups_, "?BACKUPLIST");
        backups_->setColumnCount(5);
        backups_->setHorizontalHeaderLabels({"Date", "Time", "User ID", "System Description", "User Description"});
        backups_->setSelectionBehavior(QAbstractItemView::SelectRows);
        backups_->setSelectionMode(QAbstractItemView::SingleSelection);
        backups_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        backups_->verticalHeader()->hide();
        backups_->setMinimumSize(list_->minimumSize());
        backups_->hide();
        layout->addLayout(searchLine(frame));
        layout->addWidget(list_);
        layout->addWidget(backups_);
        count_ = new QLabel(&frame);
        setEquate(*count_, "?LOC:RECORDCOUNTDISPLAY");
        layout->addWidget(count_);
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
        button("Email Vouchers", "?EMAILVOUCHERS");
        button("&View Detail", "?CHANGE:2");
        button("&View Detail", "?CHANGEPOSTING");
        button("&Tag / Untag", "?DASTAG");
        button("&Untag all", "?DASUNTAGALL");
        button("tag &All", "?DASTAGALL");
        button("&Rev tags", "?DASREVTAG");
        button("sho&W tags", "?DASSHOWTAG");
        button("Send List Contents To...", "?SENDTO");
        button("Compress", "?COMPRESS");
        buttons->addStretch();
        button("Close", "?CLOSE");
        layout->addLayout(buttons);
        QObject::connect(tabs_, &QTabBar::currentChanged, &frame, [this](int) {
            sortColumn_ = -1; // the tab's own order
            fill();
        });
        QObject::connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, &frame, [this](int column) {
            if (!postLogColumnSorts(column))
                return;
            sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
            sortColumn_ = column;
            fill();
        });
        QObject::connect(list_, &QTableWidget::cellDoubleClicked, &frame, [this](int, int) { press("?CHANGE:2"); });
        QObject::connect(backups_, &QTableWidget::cellDoubleClicked, &frame, [this](int, int) { press("?CHANGEPOSTING"); });
    }

    // The search kind, its text or date, and Find.
    QHBoxLayout* searchLine(QDialog& frame)
    {
        auto* line = new QHBoxLayout;
        searchKind_ = new QComboBox(&frame);
        setEquate(*searchKind_, "?LOC:SearchType");
        for (const std::string& name : postLogSearchKindNames())
            searchKind_->addItem(QString::fromStdString(name));
        searchKind_->setCurrentIndex(static_cast<int>(PostLogSearchKind::Description));
        searchText_ = new QLineEdit(&frame);
        setEquate(*searchText_, "?LOC:SearchString");
        searchText_->setMaxLength(40);
        searchHistory_ = std::make_unique<AutoEntryField>(*this, *searchText_, "BrowsePostLog");
        searchDate_ = new QDateEdit(&frame);
        setEquate(*searchDate_, "?LOC:SearchDate");
        searchDate_->setCalendarPopup(true);
        searchDate_->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        searchDate_->hide();
        auto* find = new QPushButton(QStringLiteral("Find"), &frame);
        setEquate(*find, "?FIND");
        line->addWidget(new QLabel(QStringLiteral("Search:"), &frame));
        line->addWidget(searchKind_);
        line->addWidget(searchText_, 1);
        line->addWidget(searchDate_);
        line->addWidget(find);
        QObject::connect(searchKind_, &QComboBox::currentIndexChanged, &frame, [this](int index) {
            const bool byDate = index == static_cast<int>(PostLogSearchKind::Date);
            searchDate_->setVisible(byDate);
            searchText_->setVisible(!byDate);
        });
        QObject::connect(searchText_, &QLineEdit::returnPressed, &frame, [this] { press("?FIND"); });
        return line;
    }

    PostLogTab tab() const { return static_cast<PostLogTab>(tabs_->currentIndex() + 1); }

    // The list of the tab: the backups have one of their own.
    QTableWidget* shownList() const { return tab() == PostLogTab::Backups ? backups_ : list_; }

    // What each tab shows: the backups list and no tag buttons on the backups tab, the postings
    // list on the others, without the tag buttons on the purges tab.
    void showTabControls()
    {
        const bool backups = tab() == PostLogTab::Backups;
        list_->setVisible(!backups);
        backups_->setVisible(backups);
        // Each list has its own detail button.
        if (QWidget* postings = control("?CHANGE:2"))
            postings->setVisible(!backups);
        if (QWidget* backupDetail = control("?CHANGEPOSTING"))
            backupDetail->setVisible(backups);
        const bool tags = !backups && tab() != PostLogTab::Purges;
        for (const char* button : {"?DASTAG", "?DASUNTAGALL", "?DASTAGALL", "?DASREVTAG", "?DASSHOWTAG"})
            if (QWidget* found = control(button))
                found->setVisible(tags);
        setTabHeaders();
    }

    // The last three columns: a check's number, amount and whether it was posted on the instant
    // checks tab; nothing on the purges tab; the journal, the confirmation and the ACH lines
    // elsewhere.
    void setTabHeaders()
    {
        QStringList headers{"", "Date", "Time", "User ID", "Description", "Journal", "Confirmation", "ACH"};
        if (tab() == PostLogTab::InstantChecks)
            headers = {"", "Date", "Time", "User ID", "Description", "Check #", "Amount", "Posted"};
        else if (tab() == PostLogTab::Purges)
            headers = {"", "Date", "Time", "User ID", "Description", "", "", ""};
        list_->setHorizontalHeaderLabels(headers);
        list_->horizontalHeaderItem(6)->setTextAlignment(tab() == PostLogTab::InstantChecks ? Qt::AlignRight | Qt::AlignVCenter
                                                                                            : Qt::AlignLeft | Qt::AlignVCenter);
    }

    void fill()
    {
        const int keep = shownList()->currentRow();
        showTabControls();
        rows_ = rowsInTagView(postLogTabRows(session(), tab(), tags_), tagView_);
        if (sortColumn_ >= 0)
            sortPostLogRows(rows_, sortColumn_, sortAscending_);
        showCount();
        if (tab() == PostLogTab::Backups) {
            fillBackups(keep);
            return;
        }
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
                shadeOddRow(*item, r);
                list_->setItem(r, c, item);
            }
        }
        list_->resizeColumnsToContents();
        if (!rows_.empty())
            list_->setCurrentCell(std::clamp(keep, 0, static_cast<int>(rows_.size()) - 1), 0);
        if (QWidget* sendTo = control("?SENDTO"))
            sendTo->setEnabled(!rows_.empty());
    }

    void fillBackups(int keep)
    {
        backups_->setRowCount(static_cast<int>(rows_.size()));
        for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
            const PostLogListRow& row = rows_[static_cast<std::size_t>(r)];
            const BackupTexts texts = backupTexts(row.text);
            const std::vector<std::string> cells{row.date, row.time, row.userId, texts.system, texts.user};
            for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)]));
                shadeOddRow(*item, r);
                backups_->setItem(r, c, item);
            }
        }
        backups_->resizeColumnsToContents();
        if (!rows_.empty())
            backups_->setCurrentCell(std::clamp(keep, 0, static_cast<int>(rows_.size()) - 1), 0);
    }

    // The first, third ... rows on the list shading colour, when the user has one.
    void shadeOddRow(QTableWidgetItem& item, int row)
    {
        const std::int32_t shading = session().globals().GLO_LISTBOXGREENBAR;
        if (row % 2 == 0 && shading != -1)
            item.setBackground(QBrush(postLogColour(shading)));
    }

    // "3 Records", "1 Record", while the user asked for record counts.
    void showCount()
    {
        const bool counted = session().globals().GLO_RECORDCOUNTS == 1;
        count_->setVisible(counted);
        if (counted)
            count_->setText(QString::fromStdString(std::to_string(rows_.size()) + (rows_.size() == 1 ? " Record" : " Records")));
    }

    void cycleTagView()
    {
        tagView_ = nextTagView(tagView_);
        if (auto* button = control<QPushButton>("?DASSHOWTAG")) {
            const QString caption = QString::fromStdString(tagViewCaption(tagView_));
            button->setText(caption);
            button->setToolTip(caption);
        }
        fill();
    }

    void find()
    {
        searchHistory_->remember();
        const std::optional<PostLogSearchKind> kind = postLogSearchKind(searchKind_->currentText().toStdString());
        if (!kind)
            return;
        PostLogSearch search;
        search.kind = *kind;
        search.text = searchText_->text().toStdString();
        const QDate chosen = searchDate_->date();
        search.date = makeDate(chosen.month(), chosen.day(), chosen.year());
        const int current = shownList()->currentRow();
        const std::optional<std::size_t> found =
            findPostLogRow(rows_, current >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(current)) : std::nullopt,
                           search, tab() == PostLogTab::Backups);
        if (!found) {
            Message message;
            message.caption = "NotFound";
            message.text = "No matching entry found.";
            message.icon = MessageIcon::Information;
            session().context().messages().ask(message);
            return;
        }
        shownList()->setCurrentCell(static_cast<int>(*found), 0);
    }

    void sendTo()
    {
        if (rows_.empty())
            return;
        SendToWindowParameters parameters;
        parameters.list = listContents(*list_->model(), {1, 2, 3, 4, 5, 6, 7}, window().windowTitle().toStdString());
        parameters.folder = sendToFolder(session(), "Postings");
        SendTo_Window(session(), environment(), parameters);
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
        const int row = shownList()->currentRow();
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
        BrowsePLDDep(session(), environment(), registry_);
    }

    // The selected check posting's vouchers to the payroll library's e-mailer, when it made any.
    void emailVouchers()
    {
        const std::optional<std::int32_t> id = selected();
        if (!id)
            return;
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.clear();
        log.rec().RecordID = *id;
        if (log.tryFetch(data::POSTLOG::KeyRecordID) != 0)
            return;
        data::Globals& globals = session().globals();
        globals.REPORTFILTER = "";
        const std::string kind = emailVoucherKind(session(), log.rec().JournalID);
        if (kind.empty()) {
            Message message;
            message.caption = "PDF Files Not Found";
            message.text = "No PDF Voucher Images were created for this posting.";
            message.icon = MessageIcon::Information;
            session().context().messages().ask(message);
            return;
        }
        globals.REPORTFILTER = kind;
        globals.DECIMALVARIABLE = Decimal(log.rec().JournalID);
        if (registry_ != nullptr)
            registry_->call(EmailVouchersName, session(), environment());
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

    fw::ProcedureRegistry* registry_;
    QTabBar* tabs_ = nullptr;
    QComboBox* searchKind_ = nullptr;
    QLineEdit* searchText_ = nullptr;
    std::unique_ptr<AutoEntryField> searchHistory_; // the searches typed before
    QDateEdit* searchDate_ = nullptr;
    PostLogTagView tagView_ = PostLogTagView::All;
    int sortColumn_ = -1; // -1: the tab's own order
    bool sortAscending_ = true;
    QTableWidget* list_ = nullptr;
    QTableWidget* backups_ = nullptr;
    QLabel* count_ = nullptr;
    std::vector<PostLogListRow> rows_;
    std::vector<std::int32_t> tags_; // the window's own tags, in id order
};

} // namespace

int BrowsePostLog(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry* registry)
{
    PostLogWindow window(session, environment, registry);
    return window.run();
}

} // namespace corlane::cormisc
