/*
 * Shows the training videos in a table under two tabs and plays the chosen one. The window copies
 * entries from TRAININGQUEUE into rows_, sorts them for the current tab and draws one table row
 * per entry, so a table row number is also an index into rows_. Changing the tab runs fill again,
 * moving to another row shows that entry's description, and Play or a double click hands the video
 * name to PLAYTRAINING. The controls are built in the constructor because the first fill, run from
 * init, already reads the tabs and the table.
 */
#include "cormisc/organiser/windows/BrowseTraining.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/organiser/TrainingVideos.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QBrush>
#include <QColor>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace corlane::cormisc {

namespace {

using data::TrainingVideoEntry;

// Minutes and seconds written as one number (1230 is 12:30); blank when 0.
std::string lengthText(std::int32_t length)
{
    if (length == 0)
        return {};
    const std::string minutes = std::to_string(length / 100);
    // Adding 100 and dropping the first digit pads the seconds to two places: 905 gives 9 minutes
    // and 100 + 5 = 105, cut to "05", so the text is 9:05.
    const std::string seconds = std::to_string(100 + length % 100).substr(1);
    return minutes + ":" + seconds;
}

class TrainingWindow : public CormiscWindow {
public:
    TrainingWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "BrowseTraining")
    {
        buildControls();
        setCancelControl("?CLOSE");
        setKeepPlacement(fw::KeepPlacement::Never);
    }

protected:
    fw::Level init() override
    {
        // The base start-up runs first, and the table is filled only if it reports Benign; any
        // other level is returned with the list still empty.
        const fw::Level level = WindowBase::init();
        if (level == fw::Level::Benign)
            fill();
        return level;
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Darnmoor Corlane On-Line Training"));
        tabs_ = new QTabBar(&frame);
        setEquate(*tabs_, "?SHEET1");
        tabs_->addTab(QStringLiteral("Sort by Module"));
        tabs_->addTab(QStringLiteral("Sort by Suggested Viewing Order"));
        // Connected after the tabs are added: QTabBar emits currentChanged when its first tab goes
        // in, and fill would then use list_ while it is still null.
        QObject::connect(tabs_, &QTabBar::currentChanged, [this](int) { fill(); });
        list_ = new QTableWidget(0, 3, &frame);
        setEquate(*list_, "?LIST1");
        list_->setHorizontalHeaderLabels(
            {QStringLiteral("Training Topic"), QStringLiteral("Suggested Order"), QStringLiteral("Length")});
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->verticalHeader()->hide();
        list_->setColumnWidth(0, 380);
        list_->setColumnWidth(1, 130);
        QObject::connect(list_, &QTableWidget::currentCellChanged, [this](int row, int, int, int) { describe(row); });
        QObject::connect(list_, &QTableWidget::cellDoubleClicked, [this](int, int) { play(); });
        description_ = new QPlainTextEdit(&frame);
        setEquate(*description_, "?LTQ:DESCRIPTION");
        description_->setReadOnly(true);
        auto* playButton = new QPushButton(QStringLiteral("Play"), &frame);
        setEquate(*playButton, "?PLAY");
        playButton->setToolTip(QStringLiteral("Play the Highlighted Video"));
        onAccepted("?PLAY", [this] { play(); });
        auto* close = new QPushButton(QStringLiteral("&Close"), &frame);
        setEquate(*close, "?CLOSE");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(playButton);
        buttons->addStretch(1);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(tabs_);
        layout->addWidget(list_, 3);
        layout->addWidget(description_, 1);
        layout->addLayout(buttons);
        frame.resize(640, 480);
    }

    void fill()
    {
        // The current entry is noted by its moduleOrder before rows_ is cleared, since its row
        // number means nothing after a new sort. With no current row, as on the first fill, 1 is
        // looked for instead.
        const int previous = list_->currentRow();
        const int remembered = previous >= 0 && previous < static_cast<int>(rows_.size())
                                   ? rows_[static_cast<std::size_t>(previous)].moduleOrder
                                   : 1;
        const bool byModule = tabs_->currentIndex() == 0;
        rows_.clear();
        // Heading entries appear only on the module tab; the suggested order lists just the
        // videos.
        for (const TrainingVideoEntry& entry : session().globals().TRAININGQUEUE.entries())
            if (byModule || entry.heading == 0)
                rows_.push_back(entry);
        // The sort is stable, so entries with equal order numbers stay in the sequence the queue
        // gave them.
        std::stable_sort(rows_.begin(), rows_.end(), [byModule](const TrainingVideoEntry& a, const TrainingVideoEntry& b) {
            return byModule ? a.moduleOrder < b.moduleOrder : a.suggestedOrder < b.suggestedOrder;
        });
        list_->setRowCount(static_cast<int>(rows_.size()));
        const std::int32_t greenBar = session().globals().GLO_LISTBOXGREENBAR;
        for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
            const TrainingVideoEntry& entry = rows_[static_cast<std::size_t>(r)];
            const QString texts[] = {QString::fromStdString(entry.title.str()),
                                     entry.suggestedOrder == 0 ? QString() : QString::number(entry.suggestedOrder),
                                     QString::fromStdString(lengthText(entry.length))};
            for (int c = 0; c < 3; ++c) {
                auto* item = new QTableWidgetItem(texts[c]);
                if (c > 0)
                    item->setTextAlignment(Qt::AlignCenter);
                if (entry.heading != 0) {
                    item->setForeground(QBrush(QColor(128, 0, 0)));
                    // The colour number holds red in its lowest byte, then green, then blue:
                    // 0xE0FFC0 gives red 192, green 255, blue 224. A value of -1 means no bar, and
                    // headings without a title get none either.
                    if (!entry.title.empty() && greenBar != -1)
                        item->setBackground(QBrush(QColor(greenBar & 0xFF, (greenBar >> 8) & 0xFF, (greenBar >> 16) & 0xFF)));
                }
                // The table takes ownership of the item and deletes any item it replaces in that
                // cell.
                list_->setItem(r, c, item);
            }
        }
        // Row 0 stays the choice when the remembered entry is not in the new list, for example a
        // heading after a move to the suggested order.
        int highlighted = 0;
        for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
            if (rows_[static_cast<std::size_t>(r)].moduleOrder == remembered) {
                highlighted = r;
                break;
            }
        if (!rows_.empty()) {
            list_->setCurrentCell(highlighted, 0);
            // Called directly because setCurrentCell emits no signal when the cell number is
            // unchanged, although another entry may now sit in that row.
            describe(highlighted);
        }
    }

    void describe(int row)
    {
        // The row can be -1 when the table has no current cell, so the range is tested before
        // rows_ is indexed.
        if (row >= 0 && row < static_cast<int>(rows_.size()))
            description_->setPlainText(QString::fromStdString(rows_[static_cast<std::size_t>(row)].description.str()));
    }

    void play()
    {
        const int row = list_->currentRow();
        // Headings stay selectable for their description, but Play and a double click do nothing
        // on them.
        if (row < 0 || row >= static_cast<int>(rows_.size()) || rows_[static_cast<std::size_t>(row)].heading != 0)
            return;
        PLAYTRAINING(rows_[static_cast<std::size_t>(row)].videoName.str(), session().globals(),
                     session().context().messages(), environment().desktop());
    }

    // Row r of the table shows rows_[r]; fill must rebuild both together or describe and play
    // would pick the wrong entry.
    std::vector<TrainingVideoEntry> rows_;
    QTabBar* tabs_ = nullptr;
    QTableWidget* list_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
};

} // namespace

void BrowseTraining(data::Session& session, fw::WindowEnvironment& environment)
{
    TrainingWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
