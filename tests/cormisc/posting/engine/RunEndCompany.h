#pragma once
// A posting company for the routines at the end of a run: the posting test company with a PDF
// folder and a bank export folder of its own, the run's confirmation number drawn, and helpers
// that read back what the posting log, the archives and the report files hold.

#include "PostingTestCompany.h"

#include "cordata/tables/NETUSER.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/RunLog.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportPdfWriter.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace corlane::cormisc::testing {

// The confirmation number of the test run, and the nine characters its files are named by.
inline constexpr const char* RunNumber = "E124B5E07X";
inline constexpr const char* RunFiles = "124B5E07X";

class RunEndCompany : public PostingCompany {
public:
    RunEndCompany()
    {
        std::filesystem::create_directories(pdfFolder());
        std::filesystem::create_directories(exportFolder());
        data::Globals& g = globals();
        g.DATAPATH = dataFolder().string();
        g.PDFPATH = pdfFolder().string();
        g.INIPATH = dataFolder().string();
        g.COMPANYNAME = "Test Contracting";
        g.CONFIRMATIONNO = RunNumber;
        g.REVISIONLEVEL = dec("2.50");
        setUp();
        run = newRun();
    }

    std::filesystem::path dataFolder() const { return company.folders().data; }
    std::filesystem::path pdfFolder() const { return files_.path() / "pdf"; }
    std::filesystem::path exportFolder() const { return files_.path() / "bank"; }

    // A run log begun as a source routine begins it (which empties CONFIRMATIONNO), and the
    // run's number drawn again as its end draws it.
    void startRunLog()
    {
        ASSERT_EQ(StartRunLog(*run, "Start General Ledger Posting"), 0);
        globals().CONFIRMATIONNO = RunNumber;
    }

    // Every POSTLOG row in record id order.
    std::vector<data::POSTLOG::Record> postLog()
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        std::vector<data::POSTLOG::Record> found;
        EXPECT_EQ(log.tryOpen(), 0);
        log.setFirst(data::POSTLOG::KeyRecordID);
        while (log.tryNext() == 0)
            found.push_back(log.rec());
        return found;
    }

    // A POSTLOG row as an earlier run left it; it stays in the buffer.
    void addPostLogRow(std::int32_t recordId, const char* type, const char* text, const char* confirmationFiles)
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        ASSERT_EQ(log.tryOpen(), 0);
        log.clear();
        log.rec().RecordID = recordId;
        log.rec().Type = type;
        log.rec().Error = text;
        log.rec().ConfirmationNo = confirmationFiles;
        ASSERT_EQ(log.tryInsert(), 0);
    }

    // A station's row whose last sign of life was `signedAgo` hundredths of a second ago.
    void addStation(std::int32_t station, const char* user, Time signedAgo = 0)
    {
        data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
        ASSERT_EQ(stations.tryOpen(), 0);
        stations.clear();
        stations.rec().StationID = station;
        stations.rec().UserID = user;
        stations.rec().LastDate = session().context().today();
        stations.rec().LastTime = session().context().clock() - signedAgo;
        ASSERT_EQ(stations.tryInsert(), 0);
    }

    // The station numbers NETUSER holds, in stored order.
    std::vector<std::int32_t> stationIds()
    {
        data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
        std::vector<std::int32_t> found;
        EXPECT_EQ(stations.tryOpen(), 0);
        EXPECT_EQ(stations.setStored(), 0);
        while (stations.tryNext() == 0)
            found.push_back(stations.rec().StationID);
        return found;
    }

    // A one-page PDF whose page reads `label`, as a posting report writes its file.
    static void writeLabelledPdf(const std::filesystem::path& file, const std::string& label)
    {
        report::ReportBuilder builder;
        builder.detail("LINE", 300).caption(label, {0, 0, 7000, 300}).fontSize(14);
        report::Report page = builder.build();
        page.print("LINE");
        page.endReport();
        ASSERT_TRUE(report::writeReportPdf(page.pages(), file)) << file;
    }

    // The report file `digit` of a confirmation number's nine characters.
    std::filesystem::path reportPdf(const std::string& files, int digit) const
    {
        return pdfFolder() / (files + std::to_string(digit) + ".pdf");
    }

    // The text of a PDF file as pdftotext reads it, pages in order.
    static std::string pdfText(const std::filesystem::path& file)
    {
        const std::string command = "pdftotext -layout '" + file.string() + "' - 2>/dev/null";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
        std::string text;
        std::array<char, 4096> buffer{};
        while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
            text += buffer.data();
        return text;
    }

    static unsigned permissionsOf(const std::filesystem::path& file)
    {
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0)
            return 0;
        return status.st_mode & 0777;
    }

    std::unique_ptr<PostingRun> run;

private:
    testsupport::TempFolder files_;
};

} // namespace corlane::cormisc::testing
