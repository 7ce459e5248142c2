#pragma once
// A company for the posting log tools: every company table ready for use, the data folder as
// DATAPATH, a work folder as GLO:TEMPPATH, user DEM (with the restore right and, when asked, the
// right to see payroll postings), a clock fixed on 3 June 2027, and helpers that add rows, write
// PDFs of labelled pages and build posting log archives.

#include "cordata/TestCompany.h"
#include "cordata/tables/USERFILE.h"
#include "framework/kits/PdfDocument.h"
#include "framework/kits/ZipArchive.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportPdfWriter.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class LogToolsCompany {
public:
    LogToolsCompany()
    {
        company.context.setToday(makeDate(6, 3, 2027));
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        session().globals().DATAPATH = dataFolder().string();
        std::filesystem::create_directories(workFolder());
        session().globals().GLO_TEMPPATH = workFolder().string();
        session().globals().USERID = "DEM";
        add<data::USERFILE>([](data::USERFILE::Record& user) {
            user.UserID = "DEM";
            user.FirstName = "Dana";
            user.LastName = "Emery";
            user.RestoreData = 1;
        });
    }

    data::Session& session() { return company.session(); }
    ScriptedMessagePort& messages() { return company.port; }
    std::filesystem::path dataFolder() const { return company.folders().data; }
    std::filesystem::path workFolder() const { return company.folders().furniture / "work"; }

    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        table.clear();
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << session().errorText();
    }

    void changeUser(const std::function<void(data::USERFILE::Record&)>& change)
    {
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        ASSERT_EQ(users.fetch(data::USERFILE::KeyUserID), 0);
        change(users.rec());
        ASSERT_EQ(users.update(), 0);
    }

    // A PDF of one page per label.
    static void writePdf(const std::filesystem::path& file, const std::vector<std::string>& labels)
    {
        std::vector<std::filesystem::path> pages;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            std::filesystem::path page = file;
            page += ".page" + std::to_string(i);
            report::ReportBuilder builder;
            builder.detail("LINE", 300).caption(labels[i], {0, 0, 7000, 300}).fontSize(14);
            report::Report report = builder.build();
            report.print("LINE");
            report.endReport();
            ASSERT_TRUE(report::writeReportPdf(report.pages(), page));
            pages.push_back(page);
        }
        if (pages.size() == 1)
            std::filesystem::rename(pages.front(), file);
        else
            ASSERT_EQ(kits::mergePdfFiles(pages, file), 0);
        for (const std::filesystem::path& page : pages)
            std::filesystem::remove(page);
    }

    static int pageCount(const std::filesystem::path& file)
    {
        kits::PdfDocument pdf;
        return pdf.readDocument(file) == 0 ? pdf.pageCount() : -1;
    }

    // Puts `member` with `bytes` into the archive `name` of the data folder.
    void addToArchive(const std::string& name, const std::string& member, const std::string& bytes)
    {
        kits::ZipArchive zip;
        ASSERT_EQ(zip.open(dataFolder() / name, kits::ZipOpenMode::Update), 0);
        ASSERT_EQ(zip.addBytes(member, bytes), 0);
        ASSERT_EQ(zip.close(), 0) << zip.lastError();
    }

    data::testing::TestCompany company;
};

} // namespace corlane::cormisc::testing
