// The equipment usage log purge: which rows go by unit range, date, posting and the period of
// their ledger posting, and the audit text that names the units.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cormisc/utilities/purge/PurgeEquipmentLogs.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_equipment_logs_test {

// Fills a test company with usage log rows that each meet or miss one condition of the purge, runs
// PurgeEquipmentLogs over it and compares the row ids left and the audit text.
// EquipmentPurgeCompany adds units, log rows and ledger lines on top of the journal that
// PurgeCompany has already built. A log row reaches its fiscal period only through JournalNumber,
// matched to the JournalNo of a GLTRANS line, so the two tables have to be filled to match.
struct LogRow {
    std::int32_t id;
    const char* unit;
    Date date;
    std::uint8_t posted;
    int journal; // the ledger line of journal 700 lies in period 2, of 800 in period 4; 900 has none
};

const LogRow logRows[] = {
    {1, "A100", makeDate(1, 10, 2027), 1, 700}, {2, "A150", makeDate(1, 12, 2027), 1, 900},
    {3, "A200", makeDate(1, 12, 2027), 1, 800}, {4, "A200", makeDate(2, 20, 2027), 1, 700},
    {5, "A200", makeDate(1, 15, 2027), 0, 0},   {6, "A300", makeDate(1, 5, 2027), 1, 700},
};

class EquipmentPurgeCompany : public PurgeCompany {
public:
    EquipmentPurgeCompany()
    {
        // Only the two ends of the tested range get a unit record, as the audit text names those
        // two with their descriptions. A150 and A300 exist in the log alone.
        for (const char* unit : {"A100", "A200"})
            add<data::EQHEADER>([&](data::EQHEADER::Record& row) {
                row.EQUIPMENTID = unit;
                row.DESCRIPTION = std::string(unit) == "A100" ? "Skid Steer Loader" : "Tandem Dump Truck";
            });
        for (const LogRow& log : logRows)
            add<data::EQLOG>([&](data::EQLOG::Record& row) {
                row.LOGID = log.id;
                row.EquipmentID = log.unit;
                row.DATE = log.date;
                row.Posted = log.posted;
                row.JournalNumber = Decimal(log.journal);
            });
        for (const auto& [id, journal, period] : {std::tuple{40, 700, 2}, std::tuple{41, 800, 4}})
            add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
                line.RecordID = id;
                line.JournalNo = Decimal(journal);
                line.FiscalPeriod = Decimal(period);
            });
    }

    std::vector<std::int32_t> logIds()
    {
        std::vector<std::int32_t> ids;
        data::Table<data::EQLOG>& log = session().access<data::EQLOG>();
        log.clear();
        // Reading by the LOGID key gives ascending ids, so the result can be compared without
        // sorting.
        log.setFirst(data::EQLOG::KeyLOGID);
        while (log.tryNext() == 0)
            ids.push_back(log.rec().LOGID);
        return ids;
    }
};

TEST(PurgeEquipmentLogsTest, PostedRowsUpToBothCutoffsGoWithinTheRange)
{
    const struct {
        const char* name;
        std::uint8_t select;
        std::uint16_t fpTo;
        std::vector<std::int32_t> kept;
        const char* audit;
    } cases[] = {
        {"the range A100 to A200, period 3", 1, 3, {3, 4, 5, 6},
         "G: Purged Equipment Usage Detail for equipment (A100)Skid Steer Loader to (A200)Tandem Dump Truck, dates "
         "through 01/31/27."},
        {"all units, no period", 0, 0, {4, 5}, "G: Purged Equipment Usage Detail for all equipment, dates through 01/31/27."},
    };
    for (const auto& c : cases) {
        EquipmentPurgeCompany company;
        PurgeSettings settings;
        settings.selectEquipment = c.select;
        settings.equipmentFrom = "A100";
        settings.equipmentTo = "A200";
        settings.fpTo = c.fpTo;
        settings.dateTo = makeDate(1, 31, 2027);
        PurgeEquipmentLogs module;
        UtilityProgress progress;
        PurgeCounters counters;
        company.messages().expect("Equipment Log Detail Purge has been completed.", "&OK");
        EXPECT_EQ(runPurgeModule(company.session(), settings, module, progress, counters), PurgeOutcome::Committed)
            << c.name;
        EXPECT_EQ(company.logIds(), c.kept) << c.name;
        EXPECT_EQ(company.auditTexts(), std::vector<std::string>{c.audit}) << c.name;
    }
}

} // namespace purge_equipment_logs_test
} // namespace corlane::cormisc::testing
