// The contacts' capitalization (CapitalizeContacts) over a company of many contacts typed in
// capitals (200,000 unless given): the process, which reads each contact again and writes it in
// short transactions of 2,000 contacts, against plain SQL updates that write the same texts into
// the same rows of a copy of the company in one transaction. Prints both times, their
// ratio and the program's peak memory after filling and after the run.
//
//   bench_capitalization [contacts]

#include "bench/common/BenchAgainstSql.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchSupport.h"

#include "cordata/FieldValue.h"
#include "cordata/SqlStatement.h"
#include "cordata/StoreConnection.h"
#include "cordata/Transaction.h"
#include "cordata/tables/CMMASTER.h"
#include "cormisc/utilities/capitalization/CapitalizationRun.h"
#include "framework/core/ErrorClass.h"


#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace corlane::bench {
namespace {

// Fills a company with contacts in capitals and offers two timed ways to rewrite them: the
// capitalization process, and one prepared UPDATE run once per contact. main hands fill,
// capitalize and plainSql to measureAgainstSql as callables. The rows have to be filled before
// either way runs, and the numbering ties the parts together: a contact's number is the RecordID
// that the UPDATE looks up and the suffix of the name and address it writes. Filling stays outside
// both timings.
class CapitalizationCompany : public BenchCompanySession {
public:
    explicit CapitalizationCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        check(session_->manager(data::CMMASTER::def()).open() == 0, "opening the contacts");
    }

    // Writes contacts 1 to the given count in one transaction. The number goes into RecordID,
    // EntityNumber, Name and Address, so contact 7 is "DE LA CRUZ CONSTRUCTION 7" at "PO BOX 7";
    // the remaining texts are the same in each row.
    void fill(int contacts)
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::CMMASTER::def()}) == 0, "taking the contacts");
        data::Table<data::CMMASTER>& rows = session_->access<data::CMMASTER>();
        for (int contact = 1; contact <= contacts; ++contact) {
            // The same record is filled again for each insert, so it is cleared first to keep the
            // previous contact's values out of fields not set here.
            rows.clear();
            rows.rec().RecordID = static_cast<std::uint32_t>(contact);
            rows.rec().EntityType = "C";
            rows.rec().EntityNumber = contact;
            rows.rec().Name = "DE LA CRUZ CONSTRUCTION " + std::to_string(contact);
            rows.rec().Address = "PO BOX " + std::to_string(contact);
            rows.rec().City = "SPRINGFIELD";
            rows.rec().State = "IL";
            rows.rec().ContactName = "MARY O'BRIEN";
            rows.rec().ContactFirst = "MARY";
            rows.rec().ContactLast = "O'BRIEN";
            rows.rec().UD1 = "PREFERRED SUPPLIER OF READY-MIX";
            check(rows.insert() == 0, "a contact");
        }
        check(transaction.commit() == 0, "committing the contacts");
    }

    double capitalize()
    {
        // Built before the clock starts; only constructing and running the process is timed.
        fw::ErrorClass errors(port_);
        return seconds([&] {
            // The name has to be one the lookup knows, as its result is dereferenced directly.
            cormisc::CapitalizationRun run(*session_, errors,
                                           *cormisc::findCapitalizationProcess("CapitalizeContacts"));
            check(run.run() == fw::ProcessOutcome::Completed, "the capitalization");
        });
    }

    // The texts the process writes, computed beforehand, then written by plain SQL updates in
    // one transaction.
    double plainSql(int contacts)
    {
        // Only the two numbered texts and the key are parameters; texts shared by all contacts
        // stand in the statement itself. A doubled quote is SQL's way of writing one, so
        // 'O''Brien' stores O'Brien.
        const std::string sql = "UPDATE CMMASTER SET Name = ?1, Address = ?2, City = 'Springfield', State = 'Il', "
                                "ContactName = 'Mary O''Brien', ContactFirst = 'Mary', ContactLast = 'O''Brien', "
                                "UD1 = 'Preferred Supplier Of Ready-Mix' WHERE RecordID = ?3";
        data::StoreConnection& store = company_->store(data::Store::Company);
        return seconds([&] {
            // Held from preparing through COMMIT, so that nobody else who takes this mutex can
            // slip a statement into the open transaction. Declared first, it is released last,
            // after the statement is destroyed.
            const std::lock_guard<std::mutex> lock(store.mutex());
            std::string errorText;
            data::SqlStatement statement;
            check(statement.prepare(store, sql) == 0, "preparing the update");
            check(store.execute("BEGIN IMMEDIATE", errorText) == 0, "begin: " + errorText);
            for (int contact = 1; contact <= contacts; ++contact) {
                const std::string name = "De la Cruz Construction " + std::to_string(contact);
                const std::string address = "Po Box " + std::to_string(contact);
                statement.bindText(1, name);
                statement.bindText(2, address);
                statement.bindInt64(3, contact);
                check(statement.step() == SQLITE_DONE, "the update");
                // SQLite refuses new bindings on a statement that was stepped and not reset, so
                // the next contact depends on this.
                statement.reset();
            }
            check(store.execute("COMMIT", errorText) == 0, "commit: " + errorText);
        });
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int contacts = argc > 1 ? std::atoi(argv[1]) : 200000;
    // atoi gives 0 for text that is not a number, so such an argument ends here too.
    if (contacts < 1) {
        std::fprintf(stderr, "usage: bench_capitalization [contacts]\n");
        return 2;
    }
    TemporaryFolder folder;
    // The fill and the SQL side capture the same count, because the UPDATE loop must cover exactly
    // the contacts that were inserted. The last callable returns an empty text, as this bench has
    // no figures to show.
    const AgainstSql measured = measureAgainstSql<CapitalizationCompany>(
        folder.path(), [contacts](CapitalizationCompany& company) { company.fill(contacts); },
        [](CapitalizationCompany& company) { return company.capitalize(); },
        [contacts](CapitalizationCompany& company) { return company.plainSql(contacts); },
        [](CapitalizationCompany&) { return std::string(); });
    std::printf("capitalization of %d contacts\n", contacts);
    printAgainstSql(measured, {29, "CapitalizeContacts", "plain SQL, the same texts", "ratio process / plain SQL",
                               "peak memory after the run"});
    return 0;
}
