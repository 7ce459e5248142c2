/*
 * Shows program, computer, file and backup figures in a window and can print the same figures.
 * ProgramInformation is gathered once, when the window is made; the build methods turn it into
 * labels and tables, and printing passes the same object to PrintStatistics, so paper and screen
 * agree even if files change meanwhile. Numbers, dates and times are formatted through the
 * statistics text functions, with small helpers to drop padding where a value stands in a label.
 * Opening the window again is what brings fresh figures.
 */
#include "cormisc/utilities/logtools/windows/StatScreen.h"

#include "cormisc/resources/windows/IconImages.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "cormisc/utilities/logtools/PrintStatistics.h"
#include "cormisc/utilities/logtools/ProgramInformation.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QBrush>
#include <QColor>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Removes the leading blanks that fixed-width formatting leaves, so "  7.2" becomes "7.2". A text
// of blanks alone has no first character to keep and gives an empty string; without that test,
// substr would throw.
std::string statScreenLeft(const std::string& formatted)
{
    const std::size_t first = formatted.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : formatted.substr(first);
}

// The value is taken to be in gigabytes already: it is formatted and labelled, not divided. A
// value of 476 gives "476 GB" once the padding to nine places is removed.
std::string statScreenGigabytes(std::int64_t value)
{
    return statScreenLeft(statisticsCountText(value, 9)) + " GB";
}

// The window changes nothing, so it has no OK control for the frame; the button named OK is its
// cancel control and simply closes it.
class StatScreenWindow : public CormiscWindow {
public:
    StatScreenWindow(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer)
        : CormiscWindow(session, environment, "StatScreen"), printer_(printer),
          info_(gatherProgramInformation(session))
    {
        setCancelControl("OK");
        setOkControl({});
        // build() reads info_, which the initialiser list has already filled, so the gathering
        // must stay ahead of it.
        build();
        onAccepted("?PRINT", [this] { print(); });
    }

private:
    void build()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Statistics"));
        setIconImage(frame, "corlane.ico");
        frame.setSizeGripEnabled(true);
        auto* layout = new QVBoxLayout(&frame);
        auto* groups = new QHBoxLayout;
        groups->addWidget(programGroup(frame));
        groups->addWidget(computerGroup(frame));
        layout->addLayout(groups);
        auto* files = new QHBoxLayout;
        files->addLayout(fileList(frame, "Main Data Files", "?LIST2", {"Filename", "Size", "Records"}, dataRows(), 12), 1);
        files->addLayout(fileList(frame, "Program Files", "?LIST1", {"Filename", "Date", "Time", "Size"}, programRows(), 12), 1);
        layout->addLayout(files, 1);
        layout->addLayout(fileList(frame, "Most Recent Backups", "?LIST3",
                                   {"User", "Date", "Time", "Backup Destination Folder"}, backupRows(), 5));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        for (const auto& [caption, equate] : {std::pair{"&Print", "?PRINT"}, std::pair{"&OK", "?OK"}}) {
            auto* button = new QPushButton(QString::fromUtf8(caption), &frame);
            setEquate(*button, equate);
            buttons->addWidget(button);
        }
        layout->addLayout(buttons);
    }

    // `fields` and `equates` are parallel lists: entry i of one names the control showing entry i
    // of the other. The loop runs over `fields` and does not check `equates`, so a field added
    // without its name would read past the end.
    QGroupBox* group(QDialog& frame, const char* title, const std::vector<std::pair<const char*, std::string>>& fields,
                     const std::vector<const char*>& equates)
    {
        auto* box = new QGroupBox(QString::fromUtf8(title), &frame);
        auto* form = new QFormLayout(box);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            auto* value = new QLabel(QString::fromStdString(fields[i].second), box);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            setEquate(*value, equates[i]);
            form->addRow(QString::fromUtf8(fields[i].first), value);
        }
        return box;
    }

    QGroupBox* programGroup(QDialog& frame)
    {
        // The names in the second list follow the order of the fields above them, so a new field
        // needs its name at the same position.
        return group(frame, "Corlane Program Information",
                     {{"Version:", statScreenLeft(format(info_.version, "@n5.1"))},
                      {"Program Folder:", info_.programPath},
                      {"Data Folder:", info_.dataPath},
                      {"Control Folder:", info_.controlPath},
                      {"INI Folder:", info_.iniPath}},
                     {"?SYS:DATAREVISIONLEVEL", "?PROGRAMPATH", "?DATAPATH", "?LOCALCONTROLPATH", "?INIPATH"});
    }

    QGroupBox* computerGroup(QDialog& frame)
    {
        return group(frame, "Computer Information",
                     {{"Windows Version:", info_.systemVersion},
                      {"Total RAM:", ramPromptText(info_.ramTotalBytes)},
                      {"Percent Used:", percentPromptText(info_.ramPercentUsed)},
                      {"Program Drive Size:", statScreenGigabytes(info_.programDriveSize)},
                      {"Program Drive Free Space:", statScreenGigabytes(info_.programDriveFree)},
                      {"Data Drive Size:", statScreenGigabytes(info_.dataDriveSize)},
                      {"Data Drive Free Space:", statScreenGigabytes(info_.dataDriveFree)},
                      {"Processor:", info_.processor}},
                     {"?WINVERSION", "?RAMPROMPT", "?PRAMPROMPT", "?PROGDRIVESPACE", "?PROGDRIVEFREE", "?DATADRIVESPACE",
                      "?DATADRIVEFREE", "?LOCALPROCESSOR"});
    }

    using Rows = std::vector<std::vector<std::string>>;

    // Like the two methods after it, this returns one inner list per table row, with its cells in
    // the order of the headings given in build(). Adding or moving a heading there needs the same
    // change here.
    Rows dataRows() const
    {
        Rows rows;
        for (const DataFileRow& file : info_.dataFiles)
            rows.push_back({file.name, statisticsCountText(file.size, 13), statisticsCountText(file.records, 13)});
        return rows;
    }

    Rows programRows() const
    {
        Rows rows;
        for (const ProgramFileRow& file : info_.programFiles)
            rows.push_back({file.name, statisticsDateText(file.date), statisticsTimeText(file.time),
                            statisticsCountText(file.size, 13)});
        return rows;
    }

    Rows backupRows() const
    {
        Rows rows;
        for (const RecentBackup& backup : info_.backups)
            rows.push_back({backup.user, statisticsDateText(backup.date), statisticsTimeText(backup.time), backup.folder});
        return rows;
    }

    // A headed list of `height` lines; odd rows (the first, the third ...) on the list shading
    // colour.
    QVBoxLayout* fileList(QDialog& frame, const char* heading, const char* equate, const QStringList& columns,
                          const Rows& rows, int height)
    {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(QString::fromUtf8(heading), &frame));
        // The column count comes from the headings, not from the rows, so each row must hold at
        // least as many cells as there are headings; the loop below indexes them unchecked.
        auto* list = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(columns.size()), &frame);
        setEquate(*list, equate);
        list->setHorizontalHeaderLabels(columns);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->verticalHeader()->hide();
        const std::int32_t shading = session().globals().GLO_LISTBOXGREENBAR;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
                const std::string text = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                auto* item = new QTableWidgetItem(QString::fromStdString(text));
                // Texts made up of nothing but blanks, digits and commas count as numbers and go
                // to the right, so "12,345" lines up with its column. A single other character,
                // such as the separator in a date or a letter in a file name, leaves the cell at
                // the default left alignment.
                if (text.find_first_not_of(" 0123456789,") == std::string::npos)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // r counts from 0, so even values are the first, third and fifth rows. A setting
                // of -1 means no shading. Otherwise red is in the lowest byte, then green, then
                // blue: 0xC0FFE0 gives red 0xE0, green 0xFF and blue 0xC0. Passing the number to
                // QColor as it is would swap red and blue.
                if (r % 2 == 0 && shading != -1)
                    item->setBackground(QBrush(QColor(shading & 0xFF, (shading >> 8) & 0xFF, (shading >> 16) & 0xFF)));
                list->setItem(r, c, item);
            }
        list->resizeColumnsToContents();
        list->horizontalHeader()->setStretchLastSection(true);
        // One row more than `height` is reserved to make room for the header line: 12 lines ask
        // for the height of 13 rows.
        list->setMinimumHeight(list->verticalHeader()->defaultSectionSize() * (height + 1));
        column->addWidget(list);
        return column;
    }

    void print()
    {
        // The optional keeps the preview output alive in this scope until PrintStatistics has
        // returned. Without a printer it stays empty and a null output is passed, so the report is
        // still produced but not previewed.
        std::optional<PreviewedPostingReports> reports;
        if (printer_ != nullptr)
            reports.emplace(session(), environment(), *printer_);
        (void)PrintStatistics(session(), reports ? &*reports : nullptr, info_);
    }

    // Not owned, and may be null; it has to outlive the window, since print() uses it on each
    // press.
    fw::ReportPrintPort* printer_;
    ProgramInformation info_;
};

} // namespace

int StatScreen(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer)
{
    StatScreenWindow window(session, environment, printer);
    return window.run();
}

} // namespace corlane::cormisc
