/*
 * Shows two lists in one window and hands the user's pick back through the session's globals. The
 * constructor takes the kind of list from REPORTFILTER, init reads the matching limits into the
 * upper queue, and open fills the lower queue with the entries of the highlighted limit. From then
 * on a change of highlight in the upper list calls its hook, which reloads the lower one. Select
 * stores the chosen limit's id and table name and closes the window.
 */
#include "cormisc/limits/windows/DuplicateLimList.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/limits/LimitListCandidates.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseQueue.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

// The limits offered, telling the window when another one is highlighted.
class CandidateList : public fw::BrowseQueue<LimitListCandidate> {
public:
    using BrowseQueue::BrowseQueue;
    // Stays empty until buildControls sets it, and the code it then calls needs entryList_, which
    // is made later in the same method. The upper list must therefore not be loaded before
    // buildControls has finished; open does the loading.
    std::function<void()> changed;

protected:
    void afterChange() override
    {
        if (changed)
            changed();
    }
};

class DuplicateListWindow : public CormiscWindow {
public:
    DuplicateListWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "DuplicateLimList")
    {
        const data::Globals& globals = session.globals();
        // The first 20 characters of the filter are taken and trailing blanks dropped; a shorter
        // text is taken whole, since substr stops at the end. JOBFIELD is read here for the icon,
        // before selectLimit can overwrite it.
        kind_ = clip(std::string_view(globals.REPORTFILTER.str()).substr(0, 20));
        buildControls(duplicateListIcon(globals.JOBFIELD.clip(), kind_));
        // No control takes the OK role: Select has its own handler, which stores the choice and
        // closes the window itself.
        setOkControl("");
        setCancelControl("?Cancel");
        onAccepted("?Select", [this] { selectLimit(); });
    }

protected:
    fw::Level init() override
    {
        // Cleared ahead of the base init, so that a failed start, a Cancel and a Select without a
        // highlighted row leave 0 for the caller.
        session().globals().DECIMALVARIABLE = Decimal(0);
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        fillLimitListCandidates(session(), kind_, candidates_);
        columns_.init();
        columns_.addList(*entryControl_);
        keys().addException("?ExistingList");
        keys().addException("?EntryList");
        return fw::Level::Benign;
    }

    void open() override
    {
        // Loading comes first because showEntries reads the current row. The explicit call after
        // it sets up the lower list even if loading reported no change of highlight.
        candidateList_->open();
        showEntries();
    }

    void kill() override
    {
        columns_.kill();
        WindowBase::kill();
    }

private:
    void buildControls(const std::string& icon)
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral(" Duplicate an existing list"));
        if (!icon.empty())
            setIconImage(frame, icon);
        auto* prompt = new QLabel(QStringLiteral("Select an existing list to copy"), &frame);

        auto* existing = new QLabel(QStringLiteral("Existing List"), &frame);
        candidateControl_ = new QTableView(&frame);
        setEquate(*candidateControl_, "?ExistingList");
        candidateList_ = std::make_unique<CandidateList>(*this, *candidateControl_, candidates_);
        candidateList_->addField("LLQ:REPORT", [](const LimitListCandidate& c) { return data::FieldValue(c.report.str()); });
        candidateList_->addField("LLQ:REPORTTITLE",
                                 [](const LimitListCandidate& c) { return data::FieldValue(c.reportTitle.str()); });
        candidateList_->addField("LLQ:USERID", [](const LimitListCandidate& c) { return data::FieldValue(c.userId.str()); });
        candidateList_->addColumn("LLQ:REPORT", "80L(2)|M~Report~@s20@");
        candidateList_->addColumn("LLQ:REPORTTITLE", "120L(2)|M~Report Title~@s30@");
        candidateList_->addColumn("LLQ:USERID", "30L(2)|M~User~@s3@");
        candidateList_->changed = [this] { showEntries(); };

        auto* entriesLabel = new QLabel(QStringLiteral("Entries In Selected List"), &frame);
        entryControl_ = new QTableView(&frame);
        setEquate(*entryControl_, "?EntryList");
        entryList_ = std::make_unique<fw::BrowseQueue<LimitCandidateEntry>>(*this, *entryControl_, entries_);
        entryList_->addField("LOC:LimitID", [](const LimitCandidateEntry& e) { return data::FieldValue(e.id.str()); });
        entryList_->addField("LOC:Description", [](const LimitCandidateEntry& e) { return data::FieldValue(e.description.str()); });
        entryList_->addColumn("LOC:LimitID", "60L(2)|M~ID~@s30@");
        entryList_->addColumn("LOC:Description", "160L(2)|M~Description~@s50@");
        // Typing in the entries finds the first one whose id begins so.
        entryList_->setLocator(fw::LocatorMode::Incremental, 0);

        auto* select = new QPushButton(QStringLiteral("&Select"), &frame);
        setEquate(*select, "?Select");
        select->setDefault(true);
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &frame);
        setEquate(*cancel, "?Cancel");
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(select);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addWidget(existing);
        layout->addWidget(candidateControl_, 1);
        layout->addWidget(entriesLabel);
        layout->addWidget(entryControl_, 1);
        layout->addLayout(buttons);
        frame.resize(520, 440);
    }

    // The entries of the highlighted limit, read again whenever another one is highlighted.
    void showEntries()
    {
        const int row = candidateList_->currentRow();
        // Counts rows from 1 so that 0 can stand for no row: row -1 gives 0, row 0 gives 1, row 4
        // gives 5. The load below takes the 1 off again, so 5 reads entries()[4].
        const std::size_t shown = row < 0 ? 0 : static_cast<std::size_t>(row) + 1;
        if (shown == shownCandidate_)
            return;
        shownCandidate_ = shown;
        entries_.free();
        if (shown != 0) {
            for (LimitCandidateEntry& entry : limitListEntries(session(), candidates_.entries()[shown - 1])) {
                entries_.buffer = std::move(entry);
                entries_.add();
            }
        }
        // The browse is told once the queue is complete. With no row highlighted the queue is
        // empty by now, and the lower list is cleared.
        entryList_->resetFromView();
    }

    void selectLimit()
    {
        const int row = candidateList_->currentRow();
        // With nothing highlighted the window still closes as completed, with DECIMALVARIABLE at 0
        // and JOBFIELD untouched, so a caller has to test the id and not how the window ended.
        if (row >= 0) {
            const LimitListCandidate& chosen = candidates_.entries()[static_cast<std::size_t>(row)];
            session().globals().DECIMALVARIABLE = Decimal(chosen.limitId);
            session().globals().JOBFIELD = chosen.limitFile.str();
        }
        close(data::RequestCompleted);
    }

    std::string kind_;
    Queue<LimitListCandidate> candidates_;
    Queue<LimitCandidateEntry> entries_;
    // Starts at the largest size_t, which no row number gives, so the first call of showEntries
    // passes its test even when the upper list is empty and the number is 0.
    std::size_t shownCandidate_ = static_cast<std::size_t>(-1);
    // The dialog owns both views as their Qt parent; these pointers borrow them.
    QTableView* candidateControl_ = nullptr;
    QTableView* entryControl_ = nullptr;
    std::unique_ptr<CandidateList> candidateList_;
    std::unique_ptr<fw::BrowseQueue<LimitCandidateEntry>> entryList_;
    ColumnAutoSizeClass columns_;
};

} // namespace

void DuplicateLimList(data::Session& session, fw::WindowEnvironment& environment)
{
    DuplicateListWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
