#pragma once
// A company for the attachments store's tests: its data folder holds the archives, a user folder
// stands for the application-data folder, and a source folder holds the files the user attaches.
// Its user PAT may change attachments unless a test takes the right away.

#include "cordata/TestCompany.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/USERFILE.h"
#include "framework/kits/ZipArchive.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class AttachmentsCompany {
public:
    AttachmentsCompany()
    {
        std::filesystem::create_directories(appData());
        std::filesystem::create_directories(sources());
        globals().DATAPATH = company.folders().data.string();
        globals().APPDATAFOLDER = appData().string();
        globals().USERID = "PAT";
        setEditAttachments(1);
        EXPECT_EQ(images().open(), 0);
    }

    // PAT's right to change attachments (USR:EditAttachments).
    void setEditAttachments(std::uint8_t right)
    {
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        ASSERT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "PAT";
        const bool known = users.tryFetch(data::USERFILE::KeyUserID) == 0;
        users.rec().FullName = "Pat Kowalski";
        users.rec().EditAttachments = right;
        ASSERT_EQ(known ? users.update() : users.insert(), 0);
    }

    data::Session& session() { return company.session(); }
    data::Globals& globals() { return company.globals; }
    data::Table<data::IMAGES>& images() { return session().access<data::IMAGES>(); }

    std::filesystem::path dataFolder() const { return company.folders().data; }
    std::filesystem::path appData() const { return folder_.path() / "appdata"; }
    std::filesystem::path workFolder() const { return appData() / "Darnmoor"; }
    std::filesystem::path sources() const { return folder_.path() / "sources"; }

    // Bytes that differ from file to file (fixed seed).
    static std::string bytesOfLength(std::size_t length, unsigned seed = 20261216u)
    {
        return testsupport::randomBytes(length, seed);
    }

    std::filesystem::path writeSource(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path file = sources() / name;
        testsupport::writeBytes(file, bytes);
        return file;
    }

    // Inserts a row for the file (with the next id, or `recordId`) and leaves it in the buffer;
    // answers its id.
    std::int32_t addRow(const std::filesystem::path& file, const char* imageType = "PDF",
                        const char* storeInstruction = "", std::int32_t recordId = 0)
    {
        data::Table<data::IMAGES>& table = images();
        table.clear();
        table.rec().RecordID = recordId;
        table.rec().Type = "APVendor";
        table.rec().NumericID = 10;
        table.rec().Filename = file.string();
        table.rec().ImageType = imageType;
        table.rec().String2 = storeInstruction;
        if (recordId == 0) {
            EXPECT_EQ(table.primeAutoInc(), 0);
        }
        EXPECT_EQ(table.insert(), 0);
        return table.rec().RecordID;
    }

    // Reads the row into the buffer.
    void readRow(std::int32_t recordId)
    {
        images().clear();
        images().rec().RecordID = recordId;
        ASSERT_EQ(images().fetch(data::IMAGES::KeyRecordID), 0) << recordId;
    }

    // The members of an archive in the data folder, sorted; empty when it is missing.
    std::vector<std::string> members(const std::string& archiveName)
    {
        std::vector<std::string> names;
        kits::ZipArchive archive;
        if (archive.open(dataFolder() / archiveName, kits::ZipOpenMode::Read) != 0)
            return names;
        std::vector<kits::ZipMember> list;
        EXPECT_EQ(archive.members(list), 0);
        for (const kits::ZipMember& member : list)
            names.push_back(member.name);
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string memberBytes(const std::string& archiveName, const std::string& member)
    {
        kits::ZipArchive archive;
        std::string bytes;
        EXPECT_EQ(archive.open(dataFolder() / archiveName, kits::ZipOpenMode::Read), 0);
        EXPECT_EQ(archive.extractToBytes(member, bytes), 0) << archive.lastError();
        return bytes;
    }

    data::testing::TestCompany company{{&data::IMAGES::def(), &data::USERFILE::def()}};

private:
    testsupport::TempFolder folder_;
};

} // namespace corlane::cormisc::testing
