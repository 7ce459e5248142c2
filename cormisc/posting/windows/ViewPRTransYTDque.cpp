/*
 * Lets the user choose, employee by employee, where the correction applies, working directly on
 * the shared list that PRTransYTDque() returns rather than on a copy. The constructor names, tags
 * and sorts the entries, then builds the controls; init() fills the tree from the list in the same
 * order. From then on row n of the tree stands for position n + 1 of the list, and flipSelected()
 * and redraw() rest on that. Tag changes are put into the list at once and only the icons are
 * redrawn, so no tags are left to save on closing.
 */
#include "cormisc/posting/windows/ViewPRTransYTDque.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/posting/payroll/PRTransYTDque.h"
#include "cormisc/postingreports/PrintSSInstructions.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "framework/WindowBase.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

using payroll::PRTransYTDEntry;
using payroll::PRTransYTDque;

// The values are column indexes of the tree, so their order has to match the header labels and the
// column count of 4 in buildControls().
enum SSListColumn { TagColumn, EmployeeColumn, NameColumn, AdjustmentColumn };

// "Last, First Middle" of the employee, cut to the list's 40 characters; blank when the employee
// cannot be read, so that no entry shows another employee's name.
std::string ssEmployeeName(data::Session& session, std::uint32_t employeeId)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.tryOpen() != 0)
        return "";
    // The buffer may still hold an earlier record, so it is cleared before the key field is set.
    employees.clear();
    employees.rec().EmployeeID = employeeId;
    if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
        return "";
    const data::PREMP::Record& employee = employees.rec();
    // Last and first names lose their padding before they are joined; the clip at the end takes
    // off the blank left by an empty middle name: "Smith", "John" and no middle give "Smith, John
    // " and then "Smith, John".
    const std::string name =
        clip(employee.LastName.str()) + ", " + clip(employee.FirstName.str()) + " " + employee.Middle.str();
    return clip(name.substr(0, 40));
}

// The tag marks, drawn as the desktop draws a check box.
QIcon ssTagMark(QWidget& list, bool on)
{
    // A square of the style's own indicator width, transparent around the mark, so that the icon
    // follows the desktop's look and the row's background shows through.
    const int side = list.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOptionButton option;
    option.rect = QRect(0, 0, side, side);
    option.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    list.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, &list);
    return QIcon(pixmap);
}

QLabel* ssPrompt(QWidget& frame, const char* equate, const char* text)
{
    auto* prompt = new QLabel(QString::fromUtf8(text), &frame);
    fw::WindowBase::setEquate(*prompt, equate);
    prompt->setWordWrap(true);
    return prompt;
}

class SSCorrectionWindow : public CormiscWindow {
public:
    SSCorrectionWindow(data::Session& session, fw::WindowEnvironment& environment,
                       PrintSSInstructionsAction printInstructions)
        : CormiscWindow(session, environment, "ViewPRTransYTDque"), printInstructions_(std::move(printInstructions))
    {
        // Sorting has to come before any row exists: a sort after fillList() would leave the rows
        // standing for other entries.
        nameEntries();
        buildControls();
        setHelpTopic("ViewPRTransYTDque");
        setOkControl("?CLOSE");
        // The tags are already in the list when the window closes, and no control is named that
        // would take them back.
        setCancelControl("");
        onAccepted("?TAG", [this] { flipSelected(); });
        onAccepted("?TAGALL", [this] { tagAll(1); });
        onAccepted("?UNTAGALL", [this] { tagAll(0); });
        onAccepted("?BUTTON5", [this] { print(); });
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        fillList();
        keys().addException("?LIST");
        return fw::Level::Benign;
    }

private:
    // Every entry takes its employee's name and starts tagged; the list is in name order.
    void nameEntries()
    {
        auto& queue = PRTransYTDque();
        // Positions run from 1 to records(). get() loads an entry into queue.buffer and put()
        // writes it back; an entry that cannot be loaded is skipped, because put() would otherwise
        // store what the buffer still held.
        for (std::size_t position = 1; position <= queue.records(); ++position) {
            if (queue.get(position) != 0)
                continue;
            queue.buffer.PRTRANSEMPNAME = ssEmployeeName(session(), queue.buffer.PRTRANSEMPID);
            // Tag and icon are two fields for one fact: flipSelected() reads the tag, showTag()
            // the icon, so a change has to set both.
            queue.buffer.PRTRANSTAG = 1;
            queue.buffer.PRTRANSTAGICON = payroll::SSTagOnIcon;
            queue.put();
        }
        // Sorted only after naming, as the name is the sort key; entries with a blank name come
        // first.
        queue.sort(ascending([](const PRTransYTDEntry& entry) { return entry.PRTRANSEMPNAME.str(); }));
    }

    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Social Security Withholding Correction"));
        auto* intro = ssPrompt(frame, "?PROMPT1",
                               "The Timesheet Posting program has found that Social Security for the following "
                               "employees has been accrued incorrectly so far this quarter. Tag the employees for "
                               "which you wish to accrue extra Social Security on this paycheck to correct the issue.");
        list_ = new QTreeWidget(&frame);
        setEquate(*list_, "?LIST");
        list_->setRootIsDecorated(false);
        list_->setColumnCount(4);
        list_->setHeaderLabels({QString(), QStringLiteral("Employee"), QString(), QStringLiteral("Adjustment Amount")});
        list_->headerItem()->setTextAlignment(AdjustmentColumn, Qt::AlignRight | Qt::AlignVCenter);
        list_->header()->setSectionResizeMode(QHeaderView::Interactive);
        list_->setColumnWidth(TagColumn, 28);
        list_->setColumnWidth(EmployeeColumn, 70);
        list_->setColumnWidth(NameColumn, 260);
        // flipSelected() works on the current item, so the double-clicked row is made current
        // first.
        QObject::connect(list_, &QTreeWidget::itemDoubleClicked, list_, [this](QTreeWidgetItem* item, int) {
            list_->setCurrentItem(item);
            flipSelected();
        });
        // Drawn once in the list's style and reused for the rows; they have to exist before
        // fillList() calls showTag().
        tagOn_ = ssTagMark(*list_, true);
        tagOff_ = ssTagMark(*list_, false);

        auto* tag = makeButton(frame, "?TAG", "&Tag/Untag", "Tag or untag the selected employee", "");
        auto* tagAll = makeButton(frame, "?TAGALL", "Tag &All", "Tag every employee", "");
        auto* untagAll = makeButton(frame, "?UNTAGALL", "&Untag All", "Untag every employee", "");
        auto* proceed = makeButton(frame, "?CLOSE", "&Proceed", "Go on with the posting", "");
        proceed->setDefault(true);
        auto* notice = ssPrompt(frame, "?STRING1", "Important Notice");
        QFont bold = notice->font();
        bold.setBold(true);
        notice->setFont(bold);
        auto* steps = new QVBoxLayout;
        steps->addWidget(notice);
        steps->addWidget(ssPrompt(frame, "?PROMPT2",
                                  "This list only includes employees for whom timesheets are currently being "
                                  "posted.  For a comprehensive list of all employees in need of correction, follow "
                                  "these steps:"));
        steps->addWidget(ssPrompt(frame, "?PROMPT3", "1. Select Reports>Quarter End Reports from the Payroll menu."));
        steps->addWidget(ssPrompt(frame, "?PROMPT4", "2. On the limit screen, select the \"Federal Quarter End Report\""));
        // The equates do not follow the reading order: ?PROMPT6 continues step 2 and ?PROMPT8
        // continues step 3, so the order of these calls is what keeps the text readable.
        steps->addWidget(ssPrompt(frame, "?PROMPT6",
                                  "report, select the appropriate quarter, and check the box titled \"Warn of Social "
                                  "Security Variance.\""));
        steps->addWidget(ssPrompt(frame, "?PROMPT5",
                                  "3. Print the report.  The second report printed will be titled \"FICA"));
        steps->addWidget(ssPrompt(frame, "?PROMPT8",
                                  "End-of-Quarter Report.\" The last column on that report will show any Social "
                                  "Security withholding discrepancies."));
        turnOff_ = new QCheckBox(QStringLiteral("Don't Check for Social Security Discrpancies In The Future"), &frame);
        setEquate(*turnOff_, "?TURNOFFSSTEST");
        // Set before the signal is connected, so showing the stored choice does not write it back;
        // after that each toggle changes SSTestOff() immediately, without waiting for Proceed.
        turnOff_->setChecked(payroll::SSTestOff() == 1);
        QObject::connect(turnOff_, &QCheckBox::toggled, turnOff_,
                         [](bool checked) { payroll::SSTestOff() = checked ? 1 : 0; });
        auto* printButton = makeButton(frame, "?BUTTON5", "Print", "Print these instructions", "");

        auto* listButtons = new QHBoxLayout;
        listButtons->addWidget(tag);
        listButtons->addWidget(tagAll);
        listButtons->addWidget(untagAll);
        listButtons->addStretch(1);
        listButtons->addWidget(proceed);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(turnOff_);
        bottom->addStretch(1);
        bottom->addWidget(printButton);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(intro);
        layout->addWidget(list_, 1);
        layout->addLayout(listButtons);
        layout->addLayout(steps);
        layout->addLayout(bottom);
        frame.resize(560, 520);
    }

    void fillList()
    {
        list_->clear();
        // Rows are added in list order and the tree is not told to sort them, which keeps row 0 at
        // position 1.
        for (const PRTransYTDEntry& entry : PRTransYTDque().entries()) {
            auto* item = new QTreeWidgetItem(list_);
            item->setText(EmployeeColumn, QString::number(entry.PRTRANSEMPID));
            item->setTextAlignment(EmployeeColumn, Qt::AlignRight | Qt::AlignVCenter);
            item->setText(NameColumn, QString::fromStdString(entry.PRTRANSEMPNAME.str()).left(50));
            item->setText(AdjustmentColumn,
                          QString::fromStdString(Decimal(entry.PRTRANSSSTOTAL).toString(2)));
            item->setTextAlignment(AdjustmentColumn, Qt::AlignRight | Qt::AlignVCenter);
            showTag(*item, entry);
        }
        // Selecting the first row gives Tag/Untag something to work on from the start; with an
        // empty list nothing is current and flipSelected() returns early.
        if (list_->topLevelItemCount() > 0)
            list_->setCurrentItem(list_->topLevelItem(0));
    }

    void showTag(QTreeWidgetItem& item, const PRTransYTDEntry& entry)
    {
        item.setIcon(TagColumn, entry.PRTRANSTAGICON == payroll::SSTagOnIcon ? tagOn_ : tagOff_);
    }

    void redraw()
    {
        // Changes icons only, so the selection stays where it is; the double bound keeps the loop
        // inside both the tree and the list should their sizes differ.
        const auto& entries = PRTransYTDque().entries();
        for (int row = 0; row < list_->topLevelItemCount() && row < static_cast<int>(entries.size()); ++row)
            showTag(*list_->topLevelItem(row), entries[static_cast<std::size_t>(row)]);
    }

    void flipSelected()
    {
        QTreeWidgetItem* item = list_->currentItem();
        if (item == nullptr)
            return;
        auto& queue = PRTransYTDque();
        // Rows count from 0 and list positions from 1: the third row, index 2, is position 3.
        if (queue.get(static_cast<std::size_t>(list_->indexOfTopLevelItem(item)) + 1) != 0)
            return;
        // Any tag other than 1 counts as untagged, and the flip turns it into 1.
        const bool tagged = queue.buffer.PRTRANSTAG == 1;
        queue.buffer.PRTRANSTAG = tagged ? 0 : 1;
        queue.buffer.PRTRANSTAGICON = tagged ? payroll::SSTagOffIcon : payroll::SSTagOnIcon;
        queue.put();
        redraw();
    }

    // Takes 1 to tag every entry and 0 to untag; the icon is derived from the same value, so the
    // two fields stay in step.
    void tagAll(std::uint8_t tag)
    {
        auto& queue = PRTransYTDque();
        for (std::size_t position = 1; position <= queue.records(); ++position) {
            if (queue.get(position) != 0)
                continue;
            queue.buffer.PRTRANSTAG = tag;
            queue.buffer.PRTRANSTAGICON = tag == 1 ? payroll::SSTagOnIcon : payroll::SSTagOffIcon;
            queue.put();
        }
        redraw();
    }

    void print()
    {
        // An empty action is allowed and prints nothing.
        if (printInstructions_)
            printInstructions_();
        redraw();
    }

    PrintSSInstructionsAction printInstructions_;
    QTreeWidget* list_ = nullptr;
    QCheckBox* turnOff_ = nullptr;
    QIcon tagOn_;
    QIcon tagOff_;
};

} // namespace

void ViewPRTransYTDque(data::Session& session, fw::WindowEnvironment& environment,
                       const PrintSSInstructionsAction& printInstructions)
{
    SSCorrectionWindow window(session, environment, printInstructions);
    window.run();
}

void ViewPRTransYTDque(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort& printer)
{
    // The action captures references only, so it is valid only while this call runs; the window
    // that uses it lives inside the call. A PreviewedPostingReports is made for each press of
    // Print and ends with it.
    ViewPRTransYTDque(session, environment, [&session, &environment, &printer] {
        PreviewedPostingReports output(session, environment, printer);
        PrintSSInstructions(session, &output);
    });
}

} // namespace corlane::cormisc
