/*
 * Shows the other users logged into the company and waits until they clear a posting or a data
 * restore. A one-second timer polls the clearance list and redraws it; Proceed checks the rows
 * once more and either grants or asks what to do about missing answers. The global
 * PERMISSIONGRANTED carries the kind of request in and the outcome out. The functions at the end
 * let other code reach into a running window, to poll it without its timer or to let it proceed
 * unattended.
 */
#include "cormisc/posting/clearance/windows/GetPostingClearance.h"

#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/clearance/ClearanceDelete.h"
#include "cormisc/posting/clearance/windows/ClearancePictures.h"
#include "cormisc/posting/clearance/PostingClearanceList.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/BrowseQueue.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>

namespace corlane::cormisc {

namespace {

// Values of PERMISSIONGRANTED. On entry 2 means a restore and other values a posting; on leaving
// through Proceed, 1 means granted and 0 cancelled. So 0 is both the posting request and the
// refusal.
constexpr std::uint8_t ClearanceForPosting = 0;
constexpr std::uint8_t ClearanceGranted = 1;
constexpr std::uint8_t ClearanceForRestore = 2;
constexpr int ClearancePollMilliseconds = 1000;
constexpr int ClearanceLegendSide = 16;

// The wording that differs between posting and restore; the layout is the same for both.
struct ClearanceModeTexts {
    const char* explanation;
    const char* clearedLegend;
    const char* proceed;
};

constexpr ClearanceModeTexts ClearancePostingTexts{
    "The following people are currently logged into this company, and have been notified of your pending "
    "posting. Their responses can be tracked below.",
    "User has been notified and has cleared you for posting.",
    "Proceed with Posting",
};

constexpr ClearanceModeTexts ClearanceRestoreTexts{
    "The following people are currently logged into this company, and have been notified of your pending "
    "data file restore. Their responses can be tracked below.",
    "User has been notified and has cleared you for restoring.",
    "Proceed with Data Restore",
};

QString clearanceText(const std::string& text)
{
    return QString::fromStdString(text);
}

class PostingClearanceWindow : public fw::WindowBase {
public:
    PostingClearanceWindow(data::Session& session, fw::WindowEnvironment& environment)
        : WindowBase(session, environment, "GetPostingClearance"), clearance_(session)
    {
        // Read while the window is built, before grant or a cancelled question overwrites the
        // global.
        const bool restore = session.globals().PERMISSIONGRANTED == ClearanceForRestore;
        const ClearanceModeTexts& texts = restore ? ClearanceRestoreTexts : ClearancePostingTexts;
        buildControls(texts);
        // No control is named for OK: ?Proceed has a handler of its own, which may keep the window
        // open.
        setOkControl("");
        setCancelControl("?Cancel");
        onAccepted("?Proceed", [this] { return proceed(); });
        onAccepted("?Delete", [this] { deleteSelected(); });
        addTimer(ClearancePollMilliseconds, [this] { poll(); });
    }

    PostingClearanceList& clearance() { return clearance_; }

    // One timer step, also callable from outside through pollPostingClearance. The rows are read
    // before the list is drawn, so that the window shows the state the unattended check below
    // judges.
    void poll()
    {
        clearance_.tick();
        showList();
        // Proceed's check stops the polling before its question opens. Without this test a timer
        // step during the question would press Proceed again on top of it.
        if (!unattended_ || !clearance_.polling())
            return;
        // Unattended, the window goes on as soon as every station has answered; when one keeps
        // silent it presses Proceed after a short wait all the same, so that the question about
        // the missing answers comes up and the caller's scripted answer decides.
        ++unattendedPolls_;
        // With every answer in, Proceed comes at this poll; otherwise at the tenth, about ten
        // seconds in. The count starts again at 0, so an answer of Wait Longer gives the stations
        // another ten polls.
        if (clearance_.everyEntryAnswered() || unattendedPolls_ >= UnattendedPollsBeforeProceed) {
            unattendedPolls_ = 0;
            press("?Proceed");
        }
    }

    void proceedWhenAllAnswered() { unattended_ = true; }

protected:
    // Both files must be open before the list is filled: NETUSER gives the rows and USERFILE the
    // names. A failure of either, or of the base class, keeps the level from being Benign.
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        if (session().access<data::NETUSER>().open() != 0 || session().access<data::USERFILE>().open() != 0)
            return fw::Level::Notify;
        return fw::Level::Benign;
    }

    void open() override
    {
        // The entries must be there before the browse opens on them. The first row is then
        // selected, so that Delete has a target at once; an empty list leaves nothing selected.
        clearance_.fill();
        list_->open();
        if (list_->rowCount() > 0)
            list_->selectRow(0);
    }

private:
    // Creates the controls and gives them the names by which the constructor ties handlers to
    // ?Proceed and ?Delete. A renamed control must be renamed there too.
    void buildControls(const ClearanceModeTexts& texts)
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Posting Notification In Progress..."));

        auto* explanation = new QLabel(QString::fromUtf8(texts.explanation), &frame);
        setEquate(*explanation, "?Explanation");
        explanation->setWordWrap(true);

        auto* legend = new QGridLayout;
        addLegendLine(*legend, 0, ClearancePicture::Waiting, "?WaitingLegend",
                      "User has been notified, but not yet responded.");
        addLegendLine(*legend, 1, ClearancePicture::Cleared, "?ClearedLegend", texts.clearedLegend);
        addLegendLine(*legend, 2, ClearancePicture::NotCleared, "?NotClearedLegend",
                      "User has been notified and has NOT cleared you for posting.");
        legend->setColumnStretch(1, 1);

        elapsed_ = new QLabel(&frame);
        setEquate(*elapsed_, "?ElapsedTime");
        elapsed_->setMinimumWidth(70);

        auto* table = new QTableView(&frame);
        setEquate(*table, "?List");
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        buildList(*table);

        auto* proceed = makeButton(frame, "?Proceed", texts.proceed, "", "");
        auto* cancel = makeButton(frame, "?Cancel", "Cancel", "", "");
        auto* remove = makeButton(frame, "?Delete", "Delete", "Delete the selected user's log-on record", "");

        auto* timeLine = new QHBoxLayout;
        timeLine->addStretch(1);
        timeLine->addWidget(elapsed_);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(remove);
        buttons->addStretch(1);
        buttons->addWidget(proceed);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(explanation);
        layout->addLayout(legend);
        layout->addLayout(timeLine);
        layout->addWidget(table, 1);
        layout->addLayout(buttons);
        frame.resize(460, 380);
    }

    void addLegendLine(QGridLayout& legend, int line, ClearancePicture picture, const char* equate, const char* text)
    {
        QDialog& frame = window();
        auto* image = new QLabel(&frame);
        const QIcon icon = clearancePicture(picture, ClearanceLegendSide);
        image->setPixmap(icon.pixmap(ClearanceLegendSide, ClearanceLegendSide));
        auto* words = new QLabel(QString::fromUtf8(text), &frame);
        setEquate(*words, equate);
        legend.addWidget(image, line, 0);
        legend.addWidget(words, line, 1);
    }

    // Binds the table to the clearance list's own queue, not to a copy, so a redraw shows what the
    // poll changed. Fields supply the cell values; the columns refer to them by the same names.
    void buildList(QTableView& table)
    {
        list_ = std::make_unique<fw::BrowseQueue<ClearanceEntry>>(*this, table, clearance_.entries());
        // The first column shows the entry's picture alone.
        list_->addField("CLQ:Picture", [](const ClearanceEntry&) { return data::FieldValue(std::string()); });
        list_->addField("CLQ:Name", [](const ClearanceEntry& e) { return data::FieldValue(e.name.str()); });
        list_->addField("CLQ:ResponseTime", [](const ClearanceEntry& e) {
            return data::FieldValue(PostingClearanceList::elapsedText(e.responseTime));
        });
        list_->addColumn("CLQ:Picture", "16C|I@s1@");
        list_->addColumn("CLQ:Name", "160L(2)|M~User Name~@s50@");
        list_->addColumn("CLQ:ResponseTime", "40L(2)~Response~@s8@");
        // The cells carry just a picture's name. Each name is registered here with its drawn icon,
        // so that the model can turn one into the other.
        for (ClearancePicture picture :
             {ClearancePicture::Waiting, ClearancePicture::Cleared, ClearancePicture::NotCleared})
            list_->model().setIcon(clearancePictureName(picture), clearancePicture(picture));
        const int pictureField = list_->fieldIndex("CLQ:Picture");
        list_->setQueueRecord([this, pictureField](fw::BrowseRow& row) {
            const std::size_t position = static_cast<std::size_t>(row.rowIds.front());
            // The row id is the entry's position in the queue, counted from 1, while the vector
            // counts from 0: id 1 is element 0.
            const ClearanceEntry& entry = clearance_.entries().entries()[position - 1];
            row.cells[static_cast<std::size_t>(pictureField)].icon = clearancePictureName(entry.picture);
        });
    }

    // Redraws from memory without reading any station row; callers change the list first and then
    // call this.
    void showList()
    {
        elapsed_->setText(clearanceText(PostingClearanceList::elapsedText(clearance_.elapsed())));
        list_->resetFromView();
    }

    // Benign leaves the window open for a longer wait; Notify goes with a close, whether granted
    // or cancelled. An empty list counts as fully answered and is granted without a question.
    fw::Level proceed()
    {
        const bool allAnswered = clearance_.allAnswered();
        // The check may have dropped entries whose rows are gone, so the list is redrawn before
        // the question covers it.
        showList();
        if (allAnswered)
            return grant();
        data::Globals& globals = session().globals();
        Message question;
        question.caption = "Confirm Posting Without Response";
        question.icon = MessageIcon::Exclamation;
        question.text = "Not all stations have responded.  Do you wish |to wait longer or continue with the posting "
                        "|without their response?";
        // The third button names what is given up. The global still holds the request here, as
        // grant and cancel are the places that overwrite it.
        question.buttons = std::string("&Wait Longer|&Proceed|&") +
                           (globals.PERMISSIONGRANTED != ClearanceForPosting ? "Cancel Restore" : "Cancel Posting");
        // The answer is the button's number in the order above: 1 waits, 2 proceeds. The third
        // button and any other reply cancel, so an unexpected answer does not grant.
        switch (session().context().messages().ask(question)) {
        case 1:
            // allAnswered switched the polling off; without this the list would no longer follow
            // the answers.
            clearance_.resumePolling();
            return fw::Level::Benign;
        case 2:
            return grant();
        default:
            // Set for a restore too, where the global still holds 2: the caller must not find the
            // request value left in place.
            globals.PERMISSIONGRANTED = ClearanceForPosting;
            close(data::RequestCancelled);
            return fw::Level::Notify;
        }
    }

    // Shared by the fully answered case and the user's choice to go on without answers; the caller
    // sees 1 in both and cannot tell them apart.
    fw::Level grant()
    {
        session().globals().PERMISSIONGRANTED = ClearanceGranted;
        close(data::RequestCompleted);
        return fw::Level::Notify;
    }

    void deleteSelected()
    {
        const int row = list_->currentRow();
        // The table counts rows from 0 and gives a negative number without a selection; the list
        // counts from 1. Row 2 becomes position 3, and no selection becomes 0, which the delete
        // answers with a message.
        const std::size_t position = row < 0 ? 0 : static_cast<std::size_t>(row) + 1;
        if (deleteClearanceEntry(session(), environment(), clearance_, position))
            showList();
    }

    // Declared before the browse that refers to its entries: members are destroyed in reverse
    // order, so the browse goes first.
    PostingClearanceList clearance_;
    std::unique_ptr<fw::BrowseQueue<ClearanceEntry>> list_;
    QLabel* elapsed_ = nullptr;
    static constexpr int UnattendedPollsBeforeProceed = 10;
    // Off unless proceedWhenAllAnswered is called; nothing here turns it off again.
    bool unattended_ = false;
    int unattendedPolls_ = 0;
};

// Turns the framework's general window into this one, whose class is private to the file. Any
// other window throws a logic_error with its procedure name instead of being misread.
PostingClearanceWindow& clearanceWindow(fw::WindowBase& window)
{
    auto* clearance = dynamic_cast<PostingClearanceWindow*>(&window);
    if (clearance == nullptr)
        throw std::logic_error(window.procedureName() + " is not the posting clearance window");
    return *clearance;
}

} // namespace

// The window lives just for this call and nothing is returned; the caller reads the outcome from
// PERMISSIONGRANTED.
void GetPostingClearance(data::Session& session, fw::WindowEnvironment& environment)
{
    PostingClearanceWindow window(session, environment);
    window.run();
}

// The reference points into the window and must not be kept once the window is gone.
PostingClearanceList& postingClearanceList(fw::WindowBase& window)
{
    return clearanceWindow(window).clearance();
}

// Counts as a full second: the elapsed time goes on by one even when the timer has not fired.
void pollPostingClearance(fw::WindowBase& window)
{
    clearanceWindow(window).poll();
}

void proceedWhenAllAnswered(fw::WindowBase& window)
{
    clearanceWindow(window).proceedWhenAllAnswered();
}

} // namespace corlane::cormisc
