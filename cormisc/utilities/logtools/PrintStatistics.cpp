#include "cormisc/utilities/logtools/PrintStatistics.h"

#include "cordata/FaultInjector.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/postingreports/PdfOnRequest.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr report::Rect StatisticsBody{500, 3900, 7500, 6300};
constexpr int StatisticsLineHeight = 170;
constexpr int StatisticsLabelWidth = 1500;
constexpr int StatisticsRightColumn = 3900;

// One "Label: value" line of a group, its value in the control `name`.
void statisticsField(report::ReportBuilder& builder, int x, int y, const char* label, const char* name, int width)
{
    builder.caption(label, {x, y, StatisticsLabelWidth, StatisticsLineHeight})
        .string(name, {x + StatisticsLabelWidth, y, width, StatisticsLineHeight});
}

void statisticsHeader(report::ReportBuilder& builder)
{
    builder.pageHeader({StatisticsBody.x, 400, StatisticsBody.width, 3500});
    addTitleBlock(builder, {"Statistics", StatisticsBody.width, false});
    int y = 620;
    builder.caption("Corlane Program Information", {0, y, 3000, StatisticsLineHeight}).bold();
    const std::vector<std::pair<const char*, const char*>> program{{"Version:", "SYS:DATAREVISIONLEVEL"},
                                                                   {"Program Folder:", "PROGRAMPATH"},
                                                                   {"Data Folder:", "DATAPATH"},
                                                                   {"Control Folder:", "LOCALCONTROLPATH"},
                                                                   {"INI Folder:", "INIPATH"}};
    for (const auto& [label, name] : program)
        statisticsField(builder, 100, y += StatisticsLineHeight, label, name, 5800);
    y += StatisticsLineHeight + 60;
    builder.caption("Computer Information", {0, y, 3000, StatisticsLineHeight}).bold();
    const std::vector<std::pair<const char*, const char*>> computer{{"Windows Version:", "WINVERSION"},
                                                                    {"Total RAM:", "RAMTOTAL"},
                                                                    {"Percent Used:", "RAMPERCENT"},
                                                                    {"Program Drive Size:", "PROGDRIVESPACE"},
                                                                    {"Program Drive Free Space:", "PROGDRIVEFREE"},
                                                                    {"Data Drive Size:", "DATADRIVESPACE"},
                                                                    {"Data Drive Free Space:", "DATADRIVEFREE"},
                                                                    {"Processor:", "LOCALPROCESSOR"}};
    for (const auto& [label, name] : computer)
        statisticsField(builder, 100, y += StatisticsLineHeight, label, name, 5800);
    y += StatisticsLineHeight + 80;
    builder.caption("Program Files", {0, y, 3600, StatisticsLineHeight}).bold().center()
        .caption("Main Data Files", {StatisticsRightColumn, y, 3600, StatisticsLineHeight}).bold().center();
    y += StatisticsLineHeight;
    builder.caption("File Name", {0, y, 1000, StatisticsLineHeight})
        .caption("Date", {1000, y, 800, StatisticsLineHeight})
        .caption("Time", {1800, y, 700, StatisticsLineHeight})
        .caption("Size", {2500, y, 1100, StatisticsLineHeight}).right()
        .caption("File Name", {StatisticsRightColumn, y, 1200, StatisticsLineHeight})
        .caption("Size", {StatisticsRightColumn + 1200, y, 1200, StatisticsLineHeight}).right()
        .caption("Records", {StatisticsRightColumn + 2400, y, 1200, StatisticsLineHeight}).right();
    y += StatisticsLineHeight + 10;
    builder.line("PROGRAMFILESRULE", {0, y, 3600, 0}).line("DATAFILESRULE", {StatisticsRightColumn, y, 3600, 0});
}

report::Report statisticsLayout()
{
    report::ReportBuilder builder;
    builder.font({"Arial Narrow", 8}).body(StatisticsBody);
    statisticsHeader(builder);
    builder.detail("FILELINE", StatisticsLineHeight)
        .string("PROGRAMFILENAME", {0, 0, 1000, StatisticsLineHeight})
        .string("PROGRAMFILEDATE", {1000, 0, 800, StatisticsLineHeight})
        .string("PROGRAMFILETIME", {1800, 0, 700, StatisticsLineHeight})
        .string("PROGRAMFILESIZE", {2500, 0, 1100, StatisticsLineHeight}).right()
        .string("DATAFILENAME", {StatisticsRightColumn, 0, 1200, StatisticsLineHeight})
        .string("DATAFILESIZE", {StatisticsRightColumn + 1200, 0, 1200, StatisticsLineHeight}).right()
        .string("DATAFILERECORDS", {StatisticsRightColumn + 2400, 0, 1200, StatisticsLineHeight}).right();
    builder.detail("BACKUPHEADING", 2 * StatisticsLineHeight + 40)
        .caption("Recent Backups", {0, 0, 3000, StatisticsLineHeight}).bold()
        .caption("User Name", {0, StatisticsLineHeight, 2000, StatisticsLineHeight})
        .caption("Date", {2000, StatisticsLineHeight, 800, StatisticsLineHeight})
        .caption("Time", {2800, StatisticsLineHeight, 700, StatisticsLineHeight})
        .caption("Backup Destination Folder", {3500, StatisticsLineHeight, 4000, StatisticsLineHeight})
        .line("BACKUPRULE", {0, 2 * StatisticsLineHeight + 10, StatisticsBody.width, 0});
    builder.detail("BACKUPLINE", StatisticsLineHeight)
        .string("BACKUPUSER", {0, 0, 2000, StatisticsLineHeight})
        .string("BACKUPDATE", {2000, 0, 800, StatisticsLineHeight})
        .string("BACKUPTIME", {2800, 0, 700, StatisticsLineHeight})
        .string("BACKUPFOLDER", {3500, 0, 4000, StatisticsLineHeight});
    builder.pageFooter({StatisticsBody.x, 10350, StatisticsBody.width, 300})
        .string(ReportFooterMessageControl, {0, 0, StatisticsBody.width, StatisticsLineHeight}).picture("s100").center();
    return builder.build();
}

std::string statisticsLeft(const std::string& formatted)
{
    const std::size_t first = formatted.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : formatted.substr(first);
}

class StatisticsReport : public PostingReport {
public:
    explicit StatisticsReport(const ProgramInformation& info) : info_(info) {}

    std::string procedureName() const override { return PrintStatisticsName; }
    data::TableManager& driver(data::Session& session) override { return session.access<data::SYSTEMS>().manager(); }
    std::optional<int> driverKey() const override { return data::SYSTEMS::KEYCOMPANYNAME; }
    report::Report layout() override { return statisticsLayout(); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return std::nullopt;
    }
    bool previews(data::Session& session) const override { return session.globals().GLO_PRINTPREVIEW != 0; }
    void setReportColors(PostingReportFrame& frame) override { (void)frame; }
    std::vector<PostingPreviewButton> previewButtons() const override { return {GeneratePdfFileButton, EmailReportButton}; }
    PostingReportPdfChoice choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer) override
    {
        return choosePdfOnRequest(frame, answer, previewButtons());
    }

    void start(PostingReportFrame& frame) override
    {
        data::Globals& globals = frame.globals();
        globals.PDFFILENAME = (std::filesystem::path(clip(globals.PDFPATH.str())) / StatisticsPdfName).string();
        globals.EMAILME = 0;
    }

    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        fillHeader(page);
        printFileLines(page);
        printBackups(page);
        data::faultAtStep("StatisticsPagePrinted");
    }

private:
    static void set(report::Report& page, const char* control, std::string text)
    {
        page.control(control).setText(std::move(text));
    }

    void fillHeader(report::Report& page) const
    {
        set(page, "SYS:DATAREVISIONLEVEL", statisticsLeft(format(info_.version, "@n5.1")));
        set(page, "PROGRAMPATH", info_.programPath);
        set(page, "DATAPATH", info_.dataPath);
        set(page, "LOCALCONTROLPATH", info_.controlPath);
        set(page, "INIPATH", info_.iniPath);
        set(page, "WINVERSION", sub(info_.systemVersion, 1, 35));
        set(page, "RAMTOTAL", statisticsLeft(statisticsCountText(ramMegabytes(info_.ramTotalBytes), 8)) + " MB");
        set(page, "RAMPERCENT", statisticsLeft(statisticsCountText(info_.ramPercentUsed, 5)) + " %");
        set(page, "PROGDRIVESPACE", statisticsLeft(statisticsCountText(info_.programDriveSize, 13)) + " GB");
        set(page, "PROGDRIVEFREE", statisticsLeft(statisticsCountText(info_.programDriveFree, 13)) + " GB");
        set(page, "DATADRIVESPACE", statisticsLeft(statisticsCountText(info_.dataDriveSize, 13)) + " GB");
        set(page, "DATADRIVEFREE", statisticsLeft(statisticsCountText(info_.dataDriveFree, 13)) + " GB");
        set(page, "LOCALPROCESSOR", info_.processor);
    }

    // Program files on the left, data files on the right, a side with fewer rows left blank.
    void printFileLines(report::Report& page) const
    {
        const std::size_t lines = std::max(info_.programFiles.size(), info_.dataFiles.size());
        for (std::size_t i = 0; i < lines; ++i) {
            const ProgramFileRow program = i < info_.programFiles.size() ? info_.programFiles[i] : ProgramFileRow{};
            const DataFileRow data = i < info_.dataFiles.size() ? info_.dataFiles[i] : DataFileRow{};
            set(page, "PROGRAMFILENAME", sub(lower(program.name), 1, 12));
            set(page, "PROGRAMFILEDATE", statisticsDateText(program.date));
            set(page, "PROGRAMFILETIME", program.time == 0 ? std::string() : statisticsTimeText(program.time));
            set(page, "PROGRAMFILESIZE", program.size == 0 ? std::string() : statisticsCountText(program.size, 13));
            set(page, "DATAFILENAME", sub(lower(data.name), 1, 15));
            set(page, "DATAFILESIZE", data.size == 0 ? std::string() : statisticsCountText(data.size, 13));
            set(page, "DATAFILERECORDS", data.records == 0 ? std::string() : statisticsCountText(data.records, 13));
            page.print("FILELINE");
        }
    }

    void printBackups(report::Report& page) const
    {
        if (info_.backups.empty())
            return;
        page.print("BACKUPHEADING");
        for (const RecentBackup& backup : info_.backups) {
            set(page, "BACKUPUSER", sub(backup.user, 1, 30));
            set(page, "BACKUPDATE", statisticsDateText(backup.date));
            set(page, "BACKUPTIME", statisticsTimeText(backup.time));
            set(page, "BACKUPFOLDER", sub(backup.folder, 1, 250));
            page.print("BACKUPLINE");
        }
    }

    const ProgramInformation& info_;
};

} // namespace

std::string statisticsDateText(Date date)
{
    return statisticsLeft(format(Decimal(date), "@d02b"));
}

std::string statisticsTimeText(Time time)
{
    return statisticsLeft(format(Decimal(time), "@t3"));
}

std::string statisticsCountText(std::int64_t value, int places)
{
    return format(Decimal(value), "@n" + std::to_string(places));
}

PostingStepResult PrintStatistics(data::Session& session, PostingReportOutput* output, const ProgramInformation& info)
{
    StatisticsReport report(info);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
