// Buttons 51 and 55: the invoice-receipt links and the notes repaired from a backup generation,
// which is only read; a generation without the table or that cannot be read stops the repair
// before anything changed.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/Company.h"
#include "cordata/FaultInjector.h"
#include "cordata/SqliteStore.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/BACKUPS.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/backup/StoreSnapshot.h"
#include "cormisc/support/BackupTableReader.h"
#include "cormisc/support/InvoiceReceiptLinkRepair.h"
#include "cormisc/support/NotesMerge.h"
#include "cormisc/support/RepairRun.h"
#include "framework/kits/ZipArchive.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace backup_repairs_test {

namespace fs = std::filesystem;

class BackupRepairCompany : public RecalculationCompany {
public:
    BackupRepairCompany()
    {
        session().globals().DATAPATH = data().string();
        fs::create_directories(backups());
    }

    fs::path data() const { return company.folders().data; }
    fs::path backups() const { return data() / "Backups"; }

    // The company store as it stands, as generation `number` of the backup folder.
    BackupGeneration writeGeneration(const std::string& number, bool compressed)
    {
        const fs::path snapshot = data() / ("snapshot" + number + ".sqlite");
        std::string why;
        EXPECT_EQ(backup::snapshotStore(company.company(), data::Store::Company, snapshot, why), 0) << why;
        if (compressed) {
            kits::ZipArchive zip;
            EXPECT_EQ(zip.open(backups() / ("CNBackup." + number), kits::ZipOpenMode::Update), 0);
            EXPECT_EQ(zip.addFile(snapshot, data::Company::CompanyFile), 0);
            EXPECT_EQ(zip.close(), 0) << zip.lastError();
        } else {
            fs::copy_file(snapshot, backups() / ("Corlane." + number));
        }
        fs::remove(snapshot);
        return {backups(), number, compressed, {}};
    }

    static BackupGenerationPicker picking(const BackupGeneration& generation)
    {
        return [generation](data::Session&) { return std::optional<BackupGeneration>(generation); };
    }

    void addLink(std::uint32_t id, std::uint32_t receipt, std::uint32_t invoice, const char* amount,
                 std::int16_t period, std::uint8_t flag1 = 1)
    {
        add<data::ARINVREC>([&](data::ARINVREC::Record& link) {
            link.RECORDID = id;
            link.ReceiptNumber = receipt;
            link.InvoiceID = invoice;
            link.CustomerID = 7;
            link.AmountReceived = money(amount);
            link.LinkFlag1 = flag1;
            link.FiscalPeriod = period;
            link.JournalNo = 31;
            link.JobID = "J-1";
        });
    }

    std::string link(std::uint32_t invoice)
    {
        data::Table<data::ARINVREC>& links = session().access<data::ARINVREC>();
        links.clear();
        links.rec().InvoiceID = invoice;
        if (links.setPrefix(data::ARINVREC::KeyInvoiceID, 1) != 0 || links.next() != 0)
            return "missing";
        const data::ARINVREC::Record& row = links.rec();
        return std::to_string(row.RECORDID) + "/" + std::to_string(row.ReceiptNumber) + "/" +
               std::to_string(row.FiscalPeriod);
    }

    void updateLink(std::uint32_t invoice, const std::function<void(data::ARINVREC::Record&)>& change)
    {
        data::Table<data::ARINVREC>& links = session().access<data::ARINVREC>();
        links.clear();
        links.rec().InvoiceID = invoice;
        ASSERT_EQ(links.setPrefix(data::ARINVREC::KeyInvoiceID, 1), 0);
        ASSERT_EQ(links.next(), 0);
        change(links.rec());
        ASSERT_EQ(links.update(), 0);
    }

    void addNote(std::int32_t id, const std::function<void(data::NOTES::Record&)>& fill)
    {
        add<data::NOTES>([&](data::NOTES::Record& note) {
            note.RecordID = id;
            note.SortID = id;
            note.Date = makeDate(1, 5, 2027);
            note.Heading = "Call";
            note.UserID = "DEM";
            note.Note = "Note " + std::to_string(id);
            fill(note);
        });
    }

    void removeNote(std::int32_t id)
    {
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        notes.clear();
        notes.rec().RecordID = id;
        ASSERT_EQ(notes.fetch(data::NOTES::KeyRecordID), 0);
        ASSERT_EQ(notes.remove(), 0);
    }

    // "Filename/EntityID" of every note, in record id order, with its text's end.
    std::vector<std::string> notes()
    {
        std::vector<std::string> rows;
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        notes.clear();
        EXPECT_EQ(notes.setFirst(data::NOTES::KeyRecordID), 0);
        while (notes.next() == 0) {
            const data::NOTES::Record& note = notes.rec();
            rows.push_back(std::string(note.Filename.clip()) + "/" + std::string(note.EntityID.clip()) + " " +
                           std::string(note.Note.clip()) + (note.SortID == note.RecordID ? "" : " sort?") +
                           (note.VendorID + note.CustomerID + note.EmployeeID == 0 && note.JobID.clip().empty()
                                ? ""
                                : " old fields?"));
        }
        return rows;
    }
};

std::string fileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

data::ARINVREC::Record backedUpLink(std::uint32_t id, std::uint32_t receipt, std::int16_t period)
{
    data::ARINVREC::Record link;
    link.RECORDID = id;
    link.ReceiptNumber = receipt;
    link.FiscalPeriod = period;
    link.InvoiceID = 5;
    link.CustomerID = 7;
    link.AmountReceived = money("100.00");
    link.LinkFlag1 = 1;
    link.JournalNo = 31;
    link.JobID = "J-1";
    return link;
}

struct LinkCase {
    const char* what;
    std::function<void(data::ARINVREC::Record&)> change; // to the current link
    std::vector<data::ARINVREC::Record> backedUp;
    int changes;
    std::uint32_t id;
    std::uint32_t receipt;
    std::int16_t period;
};

TEST(InvoiceReceiptLinkRepairTest, ALinkTakesItsIdsFromEveryBackedUpLinkOfItsContent)
{
    const auto none = [](data::ARINVREC::Record&) {};
    const std::vector<LinkCase> cases{
        {"same ids: nothing to take", none, {backedUpLink(10, 500, 3)}, 0, 10, 500, 3},
        {"other ids: all three taken", none, {backedUpLink(11, 501, 4)}, 1, 11, 501, 4},
        {"first flag 0: never changed", [](data::ARINVREC::Record& l) { l.LinkFlag1 = 0; }, {backedUpLink(11, 501, 4)},
         0, 10, 500, 3},
        {"two matches: the later wins, both count", none, {backedUpLink(11, 501, 4), backedUpLink(12, 502, 5)}, 2, 12,
         502, 5},
        {"invoice differs", [](data::ARINVREC::Record& l) { l.InvoiceID = 6; }, {backedUpLink(11, 501, 4)}, 0, 10,
         500, 3},
        {"customer differs", [](data::ARINVREC::Record& l) { l.CustomerID = 8; }, {backedUpLink(11, 501, 4)}, 0, 10,
         500, 3},
        {"amount differs", [](data::ARINVREC::Record& l) { l.AmountReceived = money("100.01"); },
         {backedUpLink(11, 501, 4)}, 0, 10, 500, 3},
        {"discount differs", [](data::ARINVREC::Record& l) { l.Discount = money("1.00"); }, {backedUpLink(11, 501, 4)},
         0, 10, 500, 3},
        {"retention differs", [](data::ARINVREC::Record& l) { l.RetentionReceived = money("1.00"); },
         {backedUpLink(11, 501, 4)}, 0, 10, 500, 3},
        {"tax differs", [](data::ARINVREC::Record& l) { l.TaxReceived = money("1.00"); }, {backedUpLink(11, 501, 4)},
         0, 10, 500, 3},
        {"charges differ", [](data::ARINVREC::Record& l) { l.ChargesReceived = money("1.00"); },
         {backedUpLink(11, 501, 4)}, 0, 10, 500, 3},
        {"write-off differs", [](data::ARINVREC::Record& l) { l.WriteOffAmount = money("1.00"); },
         {backedUpLink(11, 501, 4)}, 0, 10, 500, 3},
        {"second flag differs", [](data::ARINVREC::Record& l) { l.LinkFlag2 = 1; }, {backedUpLink(11, 501, 4)}, 0, 10,
         500, 3},
        {"journal differs", [](data::ARINVREC::Record& l) { l.JournalNo = 32; }, {backedUpLink(11, 501, 4)}, 0, 10,
         500, 3},
        {"job differs", [](data::ARINVREC::Record& l) { l.JobID = "J-2"; }, {backedUpLink(11, 501, 4)}, 0, 10, 500, 3},
    };
    for (const LinkCase& item : cases) {
        data::ARINVREC::Record link = backedUpLink(10, 500, 3);
        item.change(link);
        EXPECT_EQ(takeBackedUpLinkIds(link, item.backedUp), item.changes) << item.what;
        EXPECT_EQ(link.RECORDID, item.id) << item.what;
        EXPECT_EQ(link.ReceiptNumber, item.receipt) << item.what;
        EXPECT_EQ(link.FiscalPeriod, item.period) << item.what;
    }
}

TEST(InvoiceReceiptLinkRepairTest, TheLinksTakeTheBackupsValuesAndTheBackupStaysAsItWas)
{
    BackupRepairCompany company;
    company.addLink(1, 900, 5, "100.00", 3);
    company.addLink(2, 901, 6, "250.00", 3);
    company.addLink(3, 902, 7, "75.00", 3, 0);
    const BackupGeneration generation = company.writeGeneration("001", true);
    const std::string archive = fileBytes(generation.source / "CNBackup.001");
    // Since the backup, two links lost their receipt and period; the third is not a link the
    // repair examines.
    company.updateLink(5, [](data::ARINVREC::Record& l) { l.ReceiptNumber = 0; l.FiscalPeriod = 0; });
    company.updateLink(6, [](data::ARINVREC::Record& l) { l.ReceiptNumber = 0; });
    company.updateLink(7, [](data::ARINVREC::Record& l) { l.ReceiptNumber = 0; });
    company.messages()
        .expect("This procedure will take the records from a backed up|ARInvRec.tps file", "&Yes")
        .expect("The program has found and fixed 2 records.", "OK");
    EXPECT_EQ(runRepair(company.session(), invoiceReceiptLinkRepair(BackupRepairCompany::picking(generation)), nullptr),
              RepairOutcome::Completed);
    EXPECT_EQ(company.messages().shown().front().caption, "Confirm Repairing ARInvRec File");
    EXPECT_EQ(company.messages().shown().front().defaultButton, 2);
    EXPECT_EQ(company.messages().shown().back().caption, "Process Complete");
    EXPECT_EQ(company.link(5), "1/900/3");
    EXPECT_EQ(company.link(6), "2/901/3");
    EXPECT_EQ(company.link(7), "3/0/3");
    EXPECT_EQ(fileBytes(generation.source / "CNBackup.001"), archive);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(InvoiceReceiptLinkRepairTest, AnIdenticalBackupFindsNothingToRepair)
{
    BackupRepairCompany company;
    company.addLink(1, 900, 5, "100.00", 3);
    const BackupGeneration generation = company.writeGeneration("002", false);
    company.messages()
        .expect("Are you sure you want to proceed?", "&Yes")
        .expect("The program did not find any records in need of repair.", "OK");
    EXPECT_EQ(runRepair(company.session(), invoiceReceiptLinkRepair(BackupRepairCompany::picking(generation)), nullptr),
              RepairOutcome::Completed);
    EXPECT_EQ(company.link(5), "1/900/3");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// The generation's company store without the table, or no store at all.
struct UnfitBackupCase {
    const char* what;
    std::function<void(const fs::path& store)> spoil;
    const char* caption;
    const char* text;
};

TEST(InvoiceReceiptLinkRepairTest, ABackupWithoutTheTableOrUnreadableStopsBeforeAnythingChanged)
{
    const std::vector<UnfitBackupCase> cases{
        {"no ARINVREC table",
         [](const fs::path& store) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db, "DROP TABLE ARINVREC", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
         },
         "Incorrect Filename", "Please select a backup that holds 'ARInvRec.tps'."},
        {"not a data file", [](const fs::path& store) { std::ofstream(store, std::ios::trunc) << "not a store"; },
         "Unable to Copy File", "An error has occurred while attempting to copy the |selected file."},
        {"gone", [](const fs::path& store) { fs::remove(store); }, "Unable to Copy File",
         "This process will be terminated."},
    };
    for (const UnfitBackupCase& item : cases) {
        BackupRepairCompany company;
        company.addLink(1, 900, 5, "100.00", 3);
        const BackupGeneration generation = company.writeGeneration("001", false);
        item.spoil(generation.source / "Corlane.001");
        company.updateLink(5, [](data::ARINVREC::Record& l) { l.ReceiptNumber = 0; });
        company.messages().expect("Are you sure you want to proceed?", "&Yes").expect(item.text, "OK");
        EXPECT_EQ(
            runRepair(company.session(), invoiceReceiptLinkRepair(BackupRepairCompany::picking(generation)), nullptr),
            RepairOutcome::Declined)
            << item.what;
        EXPECT_EQ(company.messages().shown().back().caption, item.caption) << item.what;
        EXPECT_EQ(company.link(5), "1/0/3") << item.what;
        EXPECT_EQ(company.messages().remaining(), 0u) << item.what;
    }
}

TEST(BackupTableReaderTest, TheCompanysBackupsAreListedFromEveryBackupFolderOnce)
{
    BackupRepairCompany company;
    company.add<data::SYSTEMS>([&](data::SYSTEMS::Record& setup) { setup.BackupDataPath = "Backups"; });
    company.add<data::BACKUPS>([&](data::BACKUPS::Record& definition) {
        definition.RECORDID = 1;
        definition.Directory = "Backups";
    });
    company.add<data::BACKUPS>([&](data::BACKUPS::Record& definition) {
        definition.RECORDID = 2;
        definition.Directory = (company.data() / "Weekly").string();
    });
    fs::create_directories(company.data() / "Weekly");
    company.writeGeneration("001", true);
    company.writeGeneration("002", false);
    fs::copy_file(company.backups() / "Corlane.002", company.data() / "Weekly" / "Corlane.001");
    fs::create_directories(company.data() / "dmcnab");
    fs::copy_file(company.backups() / "CNBackup.001", company.data() / "dmcnab" / "CNBackup.003");
    std::vector<std::string> listed;
    for (const BackupGeneration& generation : companyBackupGenerations(company.session()))
        listed.push_back(generation.source.filename().string() + " " + generation.generation +
                         (generation.compressed ? " zip" : " plain") + (generation.listed.SafetyBackup ? " safety" : ""));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"Backups 001 zip", "Backups 002 plain", "Weekly 001 plain",
                                                "dmcnab 003 zip safety"}));
}

TEST(NotesMergeTest, AMissingNoteIsMergedWithItsOwnerOnceAndTheSecondRunMergesNone)
{
    BackupRepairCompany company;
    company.addNote(1, [](data::NOTES::Record& note) {
        note.Filename = "ARCust";
        note.EntityID = "3";
    });
    company.addNote(2, [](data::NOTES::Record& note) { note.VendorID = 42; });
    const BackupGeneration generation = company.writeGeneration("001", true);
    company.removeNote(2);
    company.messages()
        .expect("This procedure will retrieve notes from a backup of the Notes.tps file", "&Proceed")
        .expect("There was 1 note in the restored Notes file that was|merged into the current Notes file.", "OK");
    std::int64_t merged = 0;
    EXPECT_EQ(mergeBackedUpNotes(company.session(), BackupRepairCompany::picking(generation), nullptr, &merged),
              RepairOutcome::Completed);
    EXPECT_EQ(merged, 1);
    EXPECT_EQ(company.messages().shown().front().caption, "Confirm Merging Notes");
    EXPECT_EQ(company.messages().shown().back().caption, "Record Merged Successfully");
    EXPECT_EQ(company.messages().shown().back().icon, MessageIcon::Tick);
    // The merged note takes a new id, its sort id the same, its owner from the old vendor field.
    EXPECT_EQ(company.notes(), (std::vector<std::string>{"ARCust/3 Note 1", "APVendor/42 Note 2"}));

    company.messages()
        .expect("Do you wish to proceed?", "&Proceed")
        .expect("None of the notes in the restored Notes file were merged|into the current Notes file.", "OK");
    EXPECT_EQ(mergeBackedUpNotes(company.session(), BackupRepairCompany::picking(generation), nullptr, &merged),
              RepairOutcome::Completed);
    EXPECT_EQ(merged, 0);
    EXPECT_EQ(company.messages().shown().back().caption, "No Records Merged");
    EXPECT_EQ(company.messages().shown().back().icon, MessageIcon::Information);
    EXPECT_EQ(company.notes().size(), 2u);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(NotesMergeTest, OwnersComeFromTheOldFieldsAndALostJobIdIsPutBackUncounted)
{
    BackupRepairCompany company;
    company.addNote(1, [](data::NOTES::Record& note) {
        note.VendorID = 999999999;
        note.CustomerID = 30;
    });
    company.addNote(2, [](data::NOTES::Record& note) { note.JobID = "J-7"; });
    company.addNote(3, [](data::NOTES::Record& note) { note.EmployeeID = 12; });
    company.addNote(4, [](data::NOTES::Record& note) {
        note.JobID = "NoJob";
        note.Filename = "EQHeader";
        note.EntityID = "EX-1";
    });
    const BackupGeneration generation = company.writeGeneration("001", false);
    // Since the backup: notes 1 and 3 are gone, job note 2 lost its job, note 4 stands converted.
    company.removeNote(1);
    company.removeNote(3);
    data::NOTES::Record& job = company.row<data::NOTES>(data::NOTES::KeyRecordID, &data::NOTES::Record::RecordID, 2);
    job.JobID = "";
    job.Filename = "JCHeader";
    job.EntityID = "none";
    ASSERT_EQ(company.session().access<data::NOTES>().update(), 0);
    data::NOTES::Record& equipment =
        company.row<data::NOTES>(data::NOTES::KeyRecordID, &data::NOTES::Record::RecordID, 4);
    equipment.JobID = "";
    ASSERT_EQ(company.session().access<data::NOTES>().update(), 0);
    company.messages()
        .expect("Do you wish to proceed?", "&Proceed")
        .expect("There were 2 notes in the restored Notes file that were|merged into the current Notes file.", "OK");
    EXPECT_EQ(mergeBackedUpNotes(company.session(), BackupRepairCompany::picking(generation), nullptr),
              RepairOutcome::Completed);
    EXPECT_EQ(company.messages().shown().back().caption, "Records Merged Successfully");
    EXPECT_EQ(company.notes(), (std::vector<std::string>{"JCHeader/J-7 Note 2", "EQHeader/EX-1 Note 4",
                                                         "ARCust/30 Note 1", "PREmp/12 Note 3"}));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(NotesMergeTest, ACurrentNoteStillInTheOlderLayoutIsNotMergedAgain)
{
    BackupRepairCompany company;
    company.addNote(1, [](data::NOTES::Record& note) { note.CustomerID = 30; });
    company.addNote(2, [](data::NOTES::Record& note) { note.EmployeeID = 12; });
    const BackupGeneration generation = company.writeGeneration("001", false);
    // Since the backup note 2's text changed: the backed-up one is another note.
    data::NOTES::Record& changed = company.row<data::NOTES>(data::NOTES::KeyRecordID, &data::NOTES::Record::RecordID, 2);
    changed.Note = "Note 2, corrected";
    ASSERT_EQ(company.session().access<data::NOTES>().update(), 0);
    company.messages()
        .expect("Do you wish to proceed?", "&Proceed")
        .expect("There was 1 note in the restored Notes file", "OK");
    EXPECT_EQ(mergeBackedUpNotes(company.session(), BackupRepairCompany::picking(generation), nullptr),
              RepairOutcome::Completed);
    EXPECT_EQ(company.notes(), (std::vector<std::string>{"/ Note 1 old fields?", "/ Note 2, corrected old fields?",
                                                         "PREmp/12 Note 2"}));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(NotesMergeTest, ABackupWithoutNotesIsAnIncorrectFilenameAndNothingIsMerged)
{
    BackupRepairCompany company;
    company.addNote(1, [](data::NOTES::Record& note) { note.VendorID = 42; });
    const BackupGeneration generation = company.writeGeneration("001", false);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((generation.source / "Corlane.001").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE NOTES", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    company.removeNote(1);
    company.messages()
        .expect("Do you wish to proceed?", "&Proceed")
        .expect("Please select a backup that holds 'Notes.tps'.", "OK");
    EXPECT_EQ(mergeBackedUpNotes(company.session(), BackupRepairCompany::picking(generation), nullptr),
              RepairOutcome::Declined);
    EXPECT_EQ(company.messages().shown().back().caption, "Incorrect Filename");
    EXPECT_TRUE(company.notes().empty());
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(NotesMergeTest, ARefusedInsertIsToldAndTheOtherNotesAreStillMerged)
{
    BackupRepairCompany company;
    company.addNote(1, [](data::NOTES::Record& note) { note.VendorID = 42; });
    company.addNote(2, [](data::NOTES::Record& note) { note.CustomerID = 3; });
    const BackupGeneration generation = company.writeGeneration("001", false);
    company.removeNote(1);
    company.removeNote(2);
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Insert, "NOTES", {}, 1});
    company.messages()
        .expect("Do you wish to proceed?", "&Proceed")
        .expect(" Inserting Notes", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("There was 1 note in the restored Notes file", "OK");
    EXPECT_EQ(mergeBackedUpNotes(company.session(), BackupRepairCompany::picking(generation), nullptr),
              RepairOutcome::Completed);
    data::disarmFault();
    EXPECT_EQ(company.notes(), (std::vector<std::string>{"ARCust/3 Note 2"}));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace backup_repairs_test
} // namespace corlane::cormisc::testing
