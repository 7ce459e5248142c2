/*
 * Lets the user recalculate all jobs or a list put together by moving jobs between two tables. The
 * vectors available_ and chosen_ hold the truth and the tables only mirror them: each action
 * changes the vectors and then calls show(), which redraws both. Row n of a table is element n of
 * its vector, so a highlighted row can be used directly as an index. The owning window delivers
 * the button and switch events through the names set with setEquate.
 */
#include "cormisc/utilities/recalculation/windows/JobSelectionPage.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/BrowseModel.h"
#include "framework/WindowBase.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

// Makes one of the two job lists: the job id stands under the title, the job name under a blank
// header. Only one row can be highlighted, which is the one select() or deselect() moves.
QTableWidget* jobList(QWidget& parent, const char* title)
{
    auto* list = new QTableWidget(0, 2, &parent);
    list->setHorizontalHeaderLabels({QString::fromUtf8(title), QString()});
    list->verticalHeader()->hide();
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->horizontalHeader()->setStretchLastSection(true);
    list->setMinimumWidth(list->fontMetrics().averageCharWidth() * 40);
    return list;
}

QPushButton* moveButton(QWidget& parent, const char* text, const char* equate)
{
    auto* button = new QPushButton(QString::fromUtf8(text), &parent);
    fw::WindowBase::setEquate(*button, equate);
    return button;
}

} // namespace

JobSelectionPage::JobSelectionPage(fw::WindowBase& window, data::Session& session, QWidget& parent)
    : window_(window), session_(session)
{
    // The order matters: refillAvailable() reads the check boxes and showChoice() the radio
    // buttons, all of which build() creates.
    build(parent);
    refillAvailable();
    showChoice();
}

void JobSelectionPage::build(QWidget& parent)
{
    page_ = new QWidget(&parent);
    auto* layout = new QVBoxLayout(page_);
    auto* text = new QLabel(QStringLiteral("Costs can be recalculated for all jobs, or for a user- defined list of jobs.  "
                                           "Please indicate whether you wish to recalculate for all jobs or select "
                                           "from the job list."),
                            page_);
    text->setWordWrap(true);
    layout->addWidget(text);
    allJobs_ = new QRadioButton(QStringLiteral("Recalculate for All Jobs"), page_);
    fw::WindowBase::setEquate(*allJobs_, "?RECALCJOBSELECTION:RADIO1");
    selectedJobs_ = new QRadioButton(QStringLiteral("Recalculate for Selected Jobs Only"), page_);
    fw::WindowBase::setEquate(*selectedJobs_, "?RECALCJOBSELECTION:RADIO2");
    // Both radio buttons have page_ as their parent, so Qt lets only one be checked. With this one
    // set, the lists start out hidden.
    allJobs_->setChecked(true);
    layout->addWidget(allJobs_);
    layout->addWidget(selectedJobs_);
    auto* lists = new QGridLayout;
    availableList_ = jobList(*page_, "Jobs Available for Recalculation");
    fw::WindowBase::setEquate(*availableList_, "?LIST1");
    chosenList_ = jobList(*page_, "Jobs Selected for Recalculation");
    fw::WindowBase::setEquate(*chosenList_, "?LIST2");
    auto* buttons = new QVBoxLayout;
    auto* selectButton = moveButton(*page_, ">", "?SELECT");
    auto* deselectButton = moveButton(*page_, "<", "?DESELECT");
    auto* selectAllButton = moveButton(*page_, ">>", "?SELECTALL");
    auto* deselectAllButton = moveButton(*page_, "<<", "?DESELECTALL");
    buttons->addStretch();
    for (QPushButton* button : {selectButton, deselectButton, selectAllButton, deselectAllButton})
        buttons->addWidget(button);
    buttons->addStretch();
    lists->addWidget(availableList_, 0, 0);
    lists->addLayout(buttons, 0, 1);
    lists->addWidget(chosenList_, 0, 2);
    layout->addLayout(lists);
    showInactive_ = new QCheckBox(QStringLiteral("Show Inactive Jobs"), page_);
    fw::WindowBase::setEquate(*showInactive_, "?SHOWINACTIVEJOBS");
    // Inactive jobs are listed from the start, closed ones only once their switch is set.
    showInactive_->setChecked(true);
    showClosed_ = new QCheckBox(QStringLiteral("Show Closed Jobs"), page_);
    fw::WindowBase::setEquate(*showClosed_, "?SHOWCLOSEDJOBS");
    auto* switches = new QHBoxLayout;
    switches->addWidget(showInactive_);
    switches->addWidget(showClosed_);
    switches->addStretch();
    layout->addLayout(switches);
    // The controls that make sense only for a list of jobs. showChoice() shows or hides them
    // together, so a new one belongs in here too.
    listControls_ = {availableList_, chosenList_,   selectButton,  deselectButton,
                     selectAllButton, deselectAllButton, showInactive_, showClosed_};
    window_.onAccepted("?RECALCJOBSELECTION:RADIO1", [this] { showChoice(); });
    window_.onAccepted("?RECALCJOBSELECTION:RADIO2", [this] { showChoice(); });
    window_.onAccepted("?SELECT", [this] { select(); });
    window_.onAccepted("?DESELECT", [this] { deselect(); });
    window_.onAccepted("?SELECTALL", [this] { selectAll(); });
    window_.onAccepted("?DESELECTALL", [this] { deselectAll(); });
    window_.onAccepted("?SHOWINACTIVEJOBS", [this] { refillAvailable(); });
    window_.onAccepted("?SHOWCLOSEDJOBS", [this] { refillAvailable(); });
    // A double click first makes its row the current one, so it moves that job just as the button
    // would.
    QObject::connect(availableList_, &QTableWidget::cellDoubleClicked, [this] { select(); });
    QObject::connect(chosenList_, &QTableWidget::cellDoubleClicked, [this] { deselect(); });
}

bool JobSelectionPage::selectedOnly() const
{
    return selectedJobs_->isChecked();
}

// Gives the chosen list whichever radio button is set. A list made before switching back to all
// jobs is still there, so ask selectedOnly() first.
std::vector<std::string> JobSelectionPage::chosenJobIds() const
{
    std::vector<std::string> ids;
    for (const JobListEntry& entry : chosen_)
        ids.push_back(entry.jobId);
    return ids;
}

void JobSelectionPage::followRecalcClosedJobs(bool recalcClosed)
{
    // Kept apart from the check box, which the user can change afterwards: selectAll() goes by
    // this value, not by the box.
    recalcClosed_ = recalcClosed;
    showClosed_->setChecked(recalcClosed);
    refillAvailable();
}

void JobSelectionPage::showChoice()
{
    for (QWidget* control : listControls_)
        control->setVisible(selectedOnly());
}

// Reads the available jobs anew by the two switches. The chosen jobs are passed along and stay
// chosen, even those of a kind no longer shown.
void JobSelectionPage::refillAvailable()
{
    available_ = availableJobs(session_, showInactive_->isChecked(), showClosed_->isChecked(), chosen_);
    show();
}

void JobSelectionPage::show()
{
    fill(*availableList_, available_);
    fill(*chosenList_, chosen_);
}

void JobSelectionPage::fill(QTableWidget& list, const std::vector<JobListEntry>& entries)
{
    // The setting is read at every fill. The value -1 stands for no bar, and the rows then keep
    // their usual background.
    const std::int32_t greenBar = session_.globals().GLO_LISTBOXGREENBAR;
    list.setRowCount(static_cast<int>(entries.size()));
    for (std::size_t at = 0; at < entries.size(); ++at) {
        const JobListColours colours = jobListColours(entries[at]);
        const QString texts[] = {QString::fromStdString(entries[at].jobId), QString::fromStdString(entries[at].name)};
        for (int column = 0; column < 2; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            // Here too -1 means no colour of its own, and the text stays in the table's default.
            if (colours.text != -1)
                item->setForeground(fw::runtimeColour(colours.text));
            if (at % 2 == 0 && greenBar != -1) // the first, third ... row
                item->setBackground(fw::runtimeColour(greenBar));
            list.setItem(static_cast<int>(at), column, item);
        }
    }
}

void JobSelectionPage::select()
{
    const int row = availableList_->currentRow();
    // Qt answers -1 when no row is current, as in an empty list. This must be caught before the
    // cast, which would turn it into a huge index.
    if (row < 0)
        return;
    moveJobEntry(available_, static_cast<std::size_t>(row), chosen_);
    show();
}

void JobSelectionPage::deselect()
{
    const int row = chosenList_->currentRow();
    if (row < 0)
        return;
    // The job goes straight back to the available list, without asking the switches. They count
    // again at the next refill.
    moveJobEntry(chosen_, static_cast<std::size_t>(row), available_);
    show();
}

void JobSelectionPage::selectAll()
{
    // The list is read anew rather than moved over from available_, so the Show switches have no
    // say in it and jobs they hide can be chosen as well.
    chosen_ = everyRebuildJob(session_, recalcClosed_);
    available_.clear();
    show();
}

void JobSelectionPage::deselectAll()
{
    // Takes the first entry until none is left, so three chosen jobs take three moves at index 0.
    // The loop ends only because each move shortens chosen_.
    while (!chosen_.empty())
        moveJobEntry(chosen_, 0, available_);
    show();
}

} // namespace corlane::cormisc
