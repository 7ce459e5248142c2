/*
 * Shows the posting log on five tabs, lets the user search, sort and tag its rows, and opens
 * viewers and reports for them. PostLogTableModel holds no rows; it asks the window for a count
 * and for single rows. PostLogWindow keeps the current tab's rows in pages_ or in rows_, never
 * both, and fill() chooses between them and reloads the shown list after a change of tab, sort,
 * tags or log. Tags are sorted record ids apart from the rows. The detail, direct-deposit and
 * voucher handlers first fetch the highlighted posting into the session's POSTLOG record.
 */
#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/DateFieldKeys.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/resources/windows/IconImages.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/ShellOpenFile.h"
#include "cormisc/utilities/logtools/EmailVouchers.h"
#include "cormisc/organiser/windows/SendListContents.h"
#include "cormisc/frame/windows/SendToWindow.h"
#include "cormisc/utilities/logtools/PostLogList.h"
#include "cormisc/utilities/logtools/PostLogPages.h"
#include "cormisc/utilities/logtools/PostLogSearch.h"
#include "cormisc/utilities/logtools/PostingReportRetrieval.h"
#include "cormisc/utilities/logtools/windows/DirectDepositWindows.h"
#include "cormisc/utilities/logtools/windows/LogToolWindows.h"
#include "cormisc/utilities/logtools/windows/PostLogViewers.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "framework/BrowseCellEditor.h"
#include "framework/BrowseModel.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QAbstractTableModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace corlane::cormisc {

namespace {

// A Clarion colour (blue, green, red in its bytes from the top) as Qt's.
QColor postLogColour(int value)
{
    // Red sits in the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue, the reverse of
    // the usual RGB order.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The rows of one list, asked for as they are shown: the cells, the red of a row finished with
// warnings, the shading of odd rows. The window says how many rows there are and hands each.
class PostLogTableModel : public QAbstractTableModel {
public:
    using Cells = std::function<std::vector<std::string>(const PostLogListRow&)>;

    // The number of columns is fixed here for the model's life; show() may change headers and
    // cells but must keep to that number.
    PostLogTableModel(QObject* parent, int columns) : QAbstractTableModel(parent), columns_(columns) {}

    // Swaps the row source between the begin and the end of a reset, so the view forgets its
    // indexes, current row and selection; fill() therefore saves the row beforehand and sets it
    // again. The functions reach into the window's rows, so show() has to run again whenever those
    // are replaced.
    void show(std::function<std::int64_t()> count, std::function<const PostLogListRow&(std::int64_t)> row, Cells cells,
              QStringList headers, std::int32_t shading, int rightAlignedColumn = -1)
    {
        beginResetModel();
        rightAligned_ = rightAlignedColumn;
        count_ = std::move(count);
        row_ = std::move(row);
        cells_ = std::move(cells);
        headers_ = std::move(headers);
        shading_ = shading;
        endResetModel();
    }

    // Guards the row function, which does no range check of its own on rows_. Null comes back
    // before the first show() and for a row outside the count, such as the -1 of an invalid index.
    // The pointer must not be kept past the next fill(), which frees the rows.
    const PostLogListRow* rowAt(int row) const
    {
        if (!row_ || row < 0 || row >= rowCount())
            return nullptr;
        return &row_(row);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A table has no child rows, so a valid parent gives 0; so does a model not yet shown.
        return parent.isValid() || !count_ ? 0 : static_cast<int>(count_());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const PostLogListRow* shown = index.isValid() ? rowAt(index.row()) : nullptr;
        if (shown == nullptr)
            return {};
        switch (role) {
        case Qt::DisplayRole: {
            // Each cell asked for builds the texts of its whole row and takes one, so costly work
            // in the cell functions is repeated for each column. A column past the texts is blank.
            const std::vector<std::string> cells = cells_(*shown);
            const auto column = static_cast<std::size_t>(index.column());
            return column < cells.size() ? QString::fromStdString(cells[column]) : QString();
        }
        case Qt::ForegroundRole:
            if (shown->red)
                return QBrush(postLogColour(PostLogRedText));
            return {};
        // A role of the framework, not of Qt: the plain Qt delegate does not ask for it, so the
        // light red depends on the delegate build() installs.
        case fw::BrowseModel::SelectedForegroundRole:
            if (shown->red)
                return postLogColour(PostLogRedSelectedText);
            return {};
        case Qt::BackgroundRole:
            // Rows count from 0 here, so rows 0, 2 and 4, the first, third and fifth on screen,
            // are shaded. A shading of -1 turns it off.
            if (index.row() % 2 == 0 && shading_ != -1)
                return QBrush(postLogColour(shading_));
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers_.size())
            return headers_[section];
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return QVariant::fromValue(section == rightAligned_ ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    int columns_;
    std::function<std::int64_t()> count_;
    std::function<const PostLogListRow&(std::int64_t)> row_;
    Cells cells_;
    QStringList headers_;
    std::int32_t shading_ = -1;
    int rightAligned_ = -1;
};

// The postings window. Handlers that change what is listed go through fill(), and the buttons for
// one posting work on selected(), the record id of the highlighted row, rather than on its row
// number, which changes with the sort.
class PostLogWindow : public CormiscWindow {
public:
    // build() has to run before fill(), which writes into the widgets it makes. registry may be
    // null, in which case emailVouchers() calls nothing.
    PostLogWindow(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, "BrowsePostLog"), registry_(registry)
    {
        // The buttons read the highlighted row and its direct-deposit lines from the tables.
        session.access<data::POSTLOG>().tryOpen();
        session.access<data::PLDDEP>().tryOpen();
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
            // The listed ids replace the tags, so a tag on a row outside the list, such as one on
            // another tab, is lost.
            tags_ = listedRecordIds();
            fill();
        });
        onAccepted("?DASREVTAG", [this] {
            std::vector<std::int32_t> untagged;
            const std::vector<std::int32_t> listed = listedRecordIds();
            // set_difference needs both lists in id order. With 1, 2, 3, 4 listed and 2, 9 tagged
            // the new tags are 1, 3, 4: 9 is not listed and falls away.
            std::set_difference(listed.begin(), listed.end(), tags_.begin(), tags_.end(), std::back_inserter(untagged));
            tags_ = std::move(untagged);
            fill();
        });
        onAccepted("?DASSHOWTAG", [this] { cycleTagView(); });
        onAccepted("?FIND", [this] { find(); });
        onAccepted("?SENDTO", [this] { sendTo(); });
        // this-> is needed because the constructor's parameters hide the member functions of the
        // same names.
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
        setIconImage(frame, "UtilitiesViewPostingsandBackups.ico");
        auto* layout = new QVBoxLayout(&frame);
        tabs_ = new QTabBar(&frame);
        setEquate(*tabs_, "?SHEET1");
        // The captions must keep the order of PostLogTab, because tab() makes the tab from its
        // position.
        for (const char* caption :
             {"Postings", "Backups / Restores", "Data File Purges", "Instant Checks", "Abandoned Postings"})
            tabs_->addTab(QString::fromUtf8(caption));
        layout->addWidget(tabs_);
        list_ = new QTableView(&frame);
        setEquate(*list_, "?BROWSE:1");
        // Eight columns match tabHeaders() and postingCells(); the backups list below has five, as
        // backupCells() gives.
        listModel_ = new PostLogTableModel(list_, 8);
        list_->setModel(listModel_);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->verticalHeader()->hide();
        list_->setMinimumSize(list_->fontMetrics().averageCharWidth() * 110, list_->fontMetrics().height() * 16);
        backups_ = new QTableView(&frame);
        setEquate(*backups_, "?BACKUPLIST");
        backupsModel_ = new PostLogTableModel(backups_, 5);
        backups_->setModel(backupsModel_);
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
        // Connected only after the tabs are added: the first addTab makes a tab current and
        // signals it, and fill() would then run before the lists exist.
        QObject::connect(tabs_, &QTabBar::currentChanged, &frame, [this](int) {
            sortColumn_ = -1; // the tab's own order
            fill();
        });
        // A click on a new column sorts it upward, and another click on the same column turns the
        // order: columns 1, 1, 2 clicked in turn, where both may sort, give ascending, descending,
        // ascending. A column that postLogColumnSorts() refuses changes nothing.
        QObject::connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, &frame, [this](int column) {
            if (!postLogColumnSorts(column))
                return;
            sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
            sortColumn_ = column;
            fill();
        });
        QObject::connect(list_, &QTableView::doubleClicked, &frame, [this](const QModelIndex&) { press("?CHANGE:2"); });
        QObject::connect(backups_, &QTableView::doubleClicked, &frame, [this](const QModelIndex&) { press("?CHANGEPOSTING"); });
        // Column widths from the rows in sight only: a long log is never read to size them. A
        // double-click on a column's edge fits it to its widest cell in sight or its header.
        for (QTableView* view : {list_, backups_}) {
            // A red row keeps a light red text when it is selected.
            view->setItemDelegate(new fw::BrowseCellEditor(view));
            for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()})
                header->setResizeContentsPrecision(0);
            QObject::connect(view->horizontalHeader(), &QHeaderView::sectionHandleDoubleClicked, &frame,
                             [view](int column) { view->resizeColumnToContents(column); });
        }
    }

    // The search kind, its text or date, and Find.
    QHBoxLayout* searchLine(QDialog& frame)
    {
        auto* line = new QHBoxLayout;
        searchKind_ = new QComboBox(&frame);
        setEquate(*searchKind_, "?LOC:SearchType");
        for (const std::string& name : postLogSearchKindNames())
            searchKind_->addItem(QString::fromStdString(name));
        // Index and PostLogSearchKind value are taken as equal here and in the handler below, so
        // the names must come in the order of the kinds. This choice is made before the signal is
        // connected, so the fields keep the visibility set here: text shown, date and calendar
        // hidden.
        searchKind_->setCurrentIndex(static_cast<int>(PostLogSearchKind::Description));
        searchText_ = new QLineEdit(&frame);
        setEquate(*searchText_, "?LOC:SearchString");
        searchText_->setMaxLength(40);
        searchHistory_ = std::make_unique<AutoEntryField>(*this, *searchText_, "BrowsePostLog");
        searchDate_ = new QLineEdit(&frame);
        setEquate(*searchDate_, "?LOC:SearchDate");
        searchDate_->setMaxLength(10);
        searchDate_->hide();
        searchDateKeys_ = std::make_unique<DateFieldKeys>(*searchDate_, searchDateActions());
        calendar_ = makeButton(frame, "?CALENDAR", "", "Select a Date", "");
        setIconImage(*calendar_, "calendar.ico");
        calendar_->hide();
        auto* find = new QPushButton(QStringLiteral("Find"), &frame);
        setEquate(*find, "?FIND");
        line->addWidget(new QLabel(QStringLiteral("Search:"), &frame));
        line->addWidget(searchKind_);
        line->addWidget(searchText_, 1);
        line->addWidget(searchDate_);
        line->addWidget(calendar_);
        line->addWidget(find);
        // The text field and the date field with its calendar take turns; find() hands over the
        // contents of both, and the kind goes along with them.
        QObject::connect(searchKind_, &QComboBox::currentIndexChanged, &frame, [this](int index) {
            const bool byDate = index == static_cast<int>(PostLogSearchKind::Date);
            searchDate_->setVisible(byDate);
            calendar_->setVisible(byDate);
            searchText_->setVisible(!byDate);
        });
        QObject::connect(searchText_, &QLineEdit::returnPressed, &frame, [this] { press("?FIND"); });
        QObject::connect(searchDate_, &QLineEdit::returnPressed, &frame, [this] { press("?FIND"); });
        // Choosing a date searches at once; a cancelled calendar does nothing. this-> is needed
        // because the local button is also called find.
        onAccepted("?CALENDAR", [this] {
            if (pickSearchDate())
                this->find();
        });
        return line;
    }

    // The search date as its field shows it, m/dd/yyyy; 0 for none.
    Date searchDate() const
    {
        const std::string text = clip(searchDate_->text().toStdString());
        // An empty field does not reach the picture: it is answered as 0, the value for no date.
        return text.empty() ? 0 : static_cast<Date>(Picture::parse("@d2").deformat(text).toInt());
    }
    void showSearchDate(Date date)
    {
        std::string shown = date == 0 ? std::string() : clip(Picture::parse("@d2").format(Decimal(static_cast<int>(date))));
        // Leading blanks of the formatted text go: with two blanks in front the first other
        // character is at position 2, and two characters are erased. In a text of blanks only,
        // none is found and the whole length is erased.
        shown.erase(0, shown.find_first_not_of(' ') == std::string::npos ? shown.size() : shown.find_first_not_of(' '));
        searchDate_->setText(QString::fromStdString(shown));
    }

    // The callbacks keep a pointer to the window; the DateFieldKeys made with them is a member of
    // it, so they are not held longer than the window lives. A date picked here searches at once,
    // as with the calendar button.
    DateFieldActions searchDateActions()
    {
        DateFieldActions actions;
        actions.read = [this] { return searchDate(); };
        actions.write = [this](Date date) { showSearchDate(date); };
        actions.openCalendar = [this] {
            if (pickSearchDate())
                find();
        };
        actions.today = [this] { return session().context().today(); };
        return actions;
    }

    // The calendar on the search date; answers whether a date was chosen.
    bool pickSearchDate()
    {
        Date date = searchDate();
        if (!environment().dialogs().chooseDate("Select a Date", date))
            return false;
        showSearchDate(date);
        return true;
    }

    // Tab positions count from 0 and PostLogTab from 1, so the second tab, at index 1, becomes 2,
    // the backups.
    PostLogTab tab() const { return static_cast<PostLogTab>(tabs_->currentIndex() + 1); }

    // The list of the tab: the backups have one of their own.
    QTableView* shownList() const { return tab() == PostLogTab::Backups ? backups_ : list_; }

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
    }

    // The last three columns: a check's number, amount and whether it was posted on the instant
    // checks tab; nothing on the purges tab; the journal, the confirmation and the ACH lines
    // elsewhere.
    QStringList tabHeaders() const
    {
        if (tab() == PostLogTab::InstantChecks)
            return {"", "Date", "Time", "User ID", "Description", "Check #", "Amount", "Posted"};
        if (tab() == PostLogTab::Purges)
            return {"", "Date", "Time", "User ID", "Description", "", "", ""};
        return {"", "Date", "Time", "User ID", "Description", "Journal", "Confirmation", "ACH"};
    }

    // The tab's rows: a page at a time from the log, unless the tag view or a column of texts
    // the rows make asks for the tab's rows in hand.
    void fill()
    {
        // The row number is saved before the model's reset clears it. It is a position, not a
        // record: after a new sort the same position is highlighted, whichever posting stands
        // there.
        const int keep = shownList()->currentIndex().row();
        showTabControls();
        const int column = sortColumn_ >= 0 ? sortColumn_ : 0;
        // Both sources are emptied first. listedCount(), listedRecordIds() and the row function
        // take pages_ whenever it is set, so an old one left here would hide the new rows_.
        pages_.reset();
        rows_.clear();
        if (tagView_ == PostLogTagView::All && postLogColumnPages(column)) {
            pages_ = std::make_unique<PostLogPages>(session(), tab(), column, sortAscending_);
        } else {
            // The whole tab is read, then cut down to the tag view, then sorted if a column was
            // chosen; without one the order from postLogTabRows() stays.
            rows_ = rowsInTagView(postLogTabRows(session(), tab(), tags_), tagView_);
            if (sortColumn_ >= 0)
                sortPostLogRows(rows_, sortColumn_, sortAscending_);
        }
        const std::int32_t shading = session().globals().GLO_LISTBOXGREENBAR;
        // These functions look at the window's members on each call instead of copying rows, so a
        // paged log is read only as its rows are asked for.
        const auto count = [this] { return listedCount(); };
        const auto row = [this](std::int64_t at) -> const PostLogListRow& {
            return pages_ ? pages_->row(at) : rows_[static_cast<std::size_t>(at)];
        };
        QTableView* shown = shownList();
        if (tab() == PostLogTab::Backups) {
            backupsModel_->show(count, row, backupCells, {"Date", "Time", "User ID", "System Description", "User Description"},
                                shading);
        } else {
            // 6 is the "Amount" column of the instant checks; -1 names no column.
            const auto cells = [this](const PostLogListRow& listed) { return postingCells(listed); };
            // The amounts of the instant checks stand right.
            listModel_->show(count, row, cells, tabHeaders(), shading, tab() == PostLogTab::InstantChecks ? 6 : -1);
        }
        showCount();
        shown->resizeColumnsToContents();
        if (shown == list_) {
            // The description: about 54 characters wide, 125 on the purges tab, which shows
            // nothing after it.
            const int characters = tab() == PostLogTab::Purges ? 125 : 54;
            // Has to follow resizeColumnsToContents(), which would overwrite the width.
            list_->setColumnWidth(4, list_->fontMetrics().averageCharWidth() * characters);
        }
        const std::int64_t rows = listedCount();
        // The saved position is fitted to the new rows: position 9 in a list of 4 becomes 3, and
        // -1, no row, becomes 0. An empty list gets no current row.
        if (rows > 0)
            shown->setCurrentIndex(shown->model()->index(static_cast<int>(std::clamp<std::int64_t>(keep, 0, rows - 1)), 0));
        if (QWidget* sendTo = control("?SENDTO"))
            sendTo->setEnabled(rows > 0);
    }

    std::int64_t listedCount() const
    {
        return pages_ ? pages_->count() : static_cast<std::int64_t>(rows_.size());
    }

    // The ids of every row listed, in id order.
    std::vector<std::int32_t> listedRecordIds() const
    {
        // Both branches must give sorted ids, since the result becomes tags_ or enters
        // set_difference.
        return pages_ ? pages_->recordIds() : tagAllRows(rows_);
    }

    // Right only while tags_ is sorted, so whatever writes tags_ must keep the id order.
    bool tagged(std::int32_t recordId) const { return std::binary_search(tags_.begin(), tags_.end(), recordId); }

    std::vector<std::string> postingCells(const PostLogListRow& row) const
    {
        // The order of these eight texts is that of tabHeaders(). On the instant checks tab
        // journalCheck and confirmationAmount stand under "Check #" and "Amount", on the postings
        // tab under "Journal" and "Confirmation".
        return {tagged(row.recordId) ? "*" : "", row.date,           row.time,         row.userId,
                row.description,                 row.journalCheck,   row.confirmationAmount, achText(row.ach)};
    }

    static std::vector<std::string> backupCells(const PostLogListRow& row)
    {
        const BackupTexts texts = backupTexts(row.text);
        return {row.date, row.time, row.userId, texts.system, texts.user};
    }

    // "3 Records", "1 Record", while the user asked for record counts.
    void showCount()
    {
        const bool counted = session().globals().GLO_RECORDCOUNTS == 1;
        count_->setVisible(counted);
        if (counted) {
            const std::int64_t rows = listedCount();
            count_->setText(QString::fromStdString(std::to_string(rows) + (rows == 1 ? " Record" : " Records")));
        }
    }

    void cycleTagView()
    {
        // The next view is set before the caption and the list are renewed, since both read
        // tagView_. Any view but All makes fill() read the tab's rows in full instead of by page.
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
        search.date = searchDate();
        // The highlighted row goes along with the search, or nothing when no row is highlighted.
        const int current = shownList()->currentIndex().row();
        std::optional<std::int64_t> found;
        // The search runs where the rows are held, in PostLogPages or over rows_. Either way the
        // answer is a position in the list as it is ordered now, which can be highlighted
        // directly.
        if (pages_) {
            found = pages_->find(search, current >= 0 ? std::optional<std::int64_t>(current) : std::nullopt);
        } else if (const std::optional<std::size_t> at = findPostLogRow(
                       rows_, current >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(current)) : std::nullopt,
                       search, tab() == PostLogTab::Backups)) {
            found = static_cast<std::int64_t>(*at);
        }
        if (!found) {
            Message message;
            message.caption = "NotFound";
            message.text = "No matching entry found.";
            message.icon = MessageIcon::Information;
            session().context().messages().ask(message);
            return;
        }
        QTableView* shown = shownList();
        shown->setCurrentIndex(shown->model()->index(static_cast<int>(*found), 0));
    }

    void sendTo()
    {
        if (listedCount() == 0)
            return;
        SendToWindowParameters parameters;
        // Column 0 holds only the tag mark and is left out; the seven others go.
        parameters.list = listContents(*list_->model(), {1, 2, 3, 4, 5, 6, 7}, window().windowTitle().toStdString());
        parameters.folder = sendToFolder(session(), "Postings");
        SendTo_Window(session(), environment(), parameters);
    }

    // A direct deposit and a posted check share "Yes", while a check not posted shows "!"; None
    // stays blank.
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

    // The cast holds because build() gives both views a PostLogTableModel. Without a highlighted
    // row the index has row -1, rowAt() answers null and the caller gets no id.
    std::optional<std::int32_t> selected() const
    {
        const QTableView* shown = shownList();
        const PostLogListRow* row = static_cast<const PostLogTableModel*>(shown->model())->rowAt(shown->currentIndex().row());
        if (row == nullptr)
            return std::nullopt;
        return row->recordId;
    }

    // With 3 and 8 tagged, toggling 5 gives 3, 5, 8, and toggling it again takes it out;
    // upper_bound finds the place that keeps the order tagged() relies on.
    void toggleSelected()
    {
        const std::optional<std::int32_t> id = selected();
        if (!id)
            return;
        if (const auto found = std::find(tags_.begin(), tags_.end(), *id); found != tags_.end())
            tags_.erase(found);
        else
            tags_.insert(std::upper_bound(tags_.begin(), tags_.end(), *id), *id);
        // The next position is worked out before fill() reloads the list. On the last row there is
        // no next, and the highlight stays where fill() put it.
        const int next = list_->currentIndex().row() + 1;
        fill();
        if (next < listModel_->rowCount())
            list_->setCurrentIndex(listModel_->index(next, 0));
    }

    // BrowsePLDDep() gets no id, so the fetch must come before it: it leaves the posting in the
    // session's POSTLOG record. A posting that can no longer be fetched ends the handler without a
    // message.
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
        // Emptied first, so that a posting without vouchers does not leave the filter of an
        // earlier call behind.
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
        // The called procedure gets no argument for the posting: the kind and the journal id
        // travel in these two globals and must be set before the call.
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
        // The viewers are handed no id, so the posting is first fetched into the POSTLOG record;
        // if it can no longer be read, nothing opens.
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.clear();
        log.rec().RecordID = *id;
        if (log.tryFetch(data::POSTLOG::KeyRecordID) != 0)
            return;
        // Set before the call, as the viewers get no request among their arguments.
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
    QLineEdit* searchDate_ = nullptr;
    std::unique_ptr<DateFieldKeys> searchDateKeys_; // F2 and the date keys of the search date
    QPushButton* calendar_ = nullptr;
    PostLogTagView tagView_ = PostLogTagView::All;
    int sortColumn_ = -1; // -1: the tab's own order
    bool sortAscending_ = true;
    QTableView* list_ = nullptr;
    QTableView* backups_ = nullptr;
    // The models are Qt children of their views and are deleted with them.
    PostLogTableModel* listModel_ = nullptr;
    PostLogTableModel* backupsModel_ = nullptr;
    std::unique_ptr<PostLogPages> pages_; // the tab read a page at a time, or
    std::vector<PostLogListRow> rows_;   // the tab's rows in hand (tag views, columns of made texts)
    QLabel* count_ = nullptr;
    std::vector<std::int32_t> tags_; // the window's own tags, in id order
};

} // namespace

int BrowsePostLog(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry* registry)
{
    PostLogWindow window(session, environment, registry);
    return window.run();
}

} // namespace corlane::cormisc
