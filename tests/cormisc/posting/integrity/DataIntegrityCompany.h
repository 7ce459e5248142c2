#pragma once
// A company for the data integrity test: the posting company with 1000 plain journal lines
// (past the size gate) and, for each group, one invoice or check that its detail line and its
// journal line match:
//
//   AP invoice 10, detail of 10, journal line 1001 with GLT:APInvoiceID 10
//   AR invoice 20, detail of 20, journal line 1002 with GLT:ARInvoiceID 20
//   paycheck 30,   detail of 30, journal line 1003 with GLT:PRTransIID 30
//
// Tests change it into the case they need. The test's progress lines are kept as they are shown.

#include "cormisc/posting/engine/PostingTestCompany.h"

#include "cordata/Schema.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/frame/DebugTrace.h"
#include "cormisc/posting/integrity/DataIntegrityTestRun.h"
#include "support/IndexDamage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing::integrity_tests {

class IntegrityTraceLines : public DebugTrace {
public:
    void write(std::string_view line) override
    {
        lines.emplace_back(line);
        if (onWrite)
            onWrite();
    }
    std::vector<std::string> lines;
    std::function<void()> onWrite;
};

// One state of the progress lines, as the test showed it.
struct ShownLines {
    std::string line1;
    std::string line2;
    std::string line3;
    int percent = 0;
};

class IntegrityCompany {
public:
    static constexpr std::int32_t PlainJournalLines = 1000;

    IntegrityCompany()
    {
        posting.setUp();
        posting.module.redisplay = [this] {
            shown.push_back({posting.module.POSTINGMESSAGE1.str(), posting.module.POSTINGMESSAGE2.str(),
                             posting.module.POSTINGMESSAGE3.str(),
                             static_cast<int>(posting.module.PERCENTCOMPLETE.value().toInt())});
        };
    }

    data::Session& session() { return posting.session(); }
    data::Globals& globals() { return posting.globals(); }
    PostingModule& module() { return posting.module; }
    ScriptedMessagePort& messages() { return posting.company.port; }

    // The consistent company described above.
    void addConsistentData()
    {
        addPlainJournalLines(1, PlainJournalLines);
        addAPInvoice(10);
        addAPDetail(10);
        addJournalLine(1001, [](data::GLTRANS::Record& line) { line.APInvoiceID = 10; });
        addARInvoice(20, "100.00");
        addARDetail(20);
        addJournalLine(1002, [](data::GLTRANS::Record& line) { line.ARInvoiceID = 20; });
        addCheck(30);
        addPayDetail(30);
        addJournalLine(1003, [](data::GLTRANS::Record& line) { line.PRTransIID = 30; });
    }

    // Journal lines pointing to nothing, ids first to last, written in one transaction.
    void addPlainJournalLines(std::int32_t first, std::int32_t last)
    {
        data::Table<data::GLTRANS>& journal = open<data::GLTRANS>();
        data::Transaction transaction(session());
        ASSERT_EQ(transaction.begin(0, {&data::GLTRANS::def()}), 0);
        for (std::int32_t id = first; id <= last; ++id) {
            journal.clear();
            journal.rec().RecordID = id;
            journal.rec().JournalID = "G/J";
            journal.rec().Description = "Opening balance";
            ASSERT_EQ(journal.insert(), 0);
        }
        ASSERT_EQ(transaction.commit(), 0);
    }

    void addJournalLine(std::int32_t recordId, const std::function<void(data::GLTRANS::Record&)>& link)
    {
        data::Table<data::GLTRANS>& journal = open<data::GLTRANS>();
        journal.clear();
        journal.rec().RecordID = recordId;
        journal.rec().Description = "Posted line";
        link(journal.rec());
        ASSERT_EQ(journal.insert(), 0);
    }

    void addAPInvoice(std::uint32_t id, const char* type = "N", const char* approved = "100.00")
    {
        data::Table<data::APINV>& invoices = open<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().Type = type;
        invoices.rec().ApprovedAmount = dec(approved);
        invoices.rec().PostedJournalNo = 7;
        ASSERT_EQ(invoices.insert(), 0);
    }

    void addAPDetail(std::uint32_t invoiceId)
    {
        data::Table<data::APDETAIL>& details = open<data::APDETAIL>();
        details.clear();
        details.rec().InvoiceID = invoiceId;
        ASSERT_EQ(details.primeAutoInc(), 0);
        ASSERT_EQ(details.insert(), 0);
    }

    void addARInvoice(std::uint32_t id, const char* amount, std::uint8_t type = 1, const char* freight = "0",
                      const char* tax1 = "0")
    {
        data::Table<data::ARINV>& invoices = open<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().Amount = dec(amount);
        invoices.rec().FREIGHT = dec(freight);
        invoices.rec().Tax1 = dec(tax1);
        invoices.rec().Type = type;
        ASSERT_EQ(invoices.insert(), 0);
    }

    void addARDetail(std::uint32_t invoiceId)
    {
        data::Table<data::ARDETAIL>& details = open<data::ARDETAIL>();
        details.clear();
        details.rec().InvoiceID = invoiceId;
        ASSERT_EQ(details.primeAutoInc(), 0);
        ASSERT_EQ(details.insert(), 0);
    }

    void addCheck(std::uint32_t id)
    {
        data::Table<data::PRTRANS>& checks = open<data::PRTRANS>();
        checks.clear();
        checks.rec().TransID = id;
        checks.rec().PaidJournalNo = 8;
        ASSERT_EQ(checks.insert(), 0);
    }

    void addPayDetail(std::uint32_t transId)
    {
        data::Table<data::PRDETAIL>& details = open<data::PRDETAIL>();
        details.clear();
        details.rec().TransID = transId;
        ASSERT_EQ(details.primeAutoInc(), 0);
        ASSERT_EQ(details.insert(), 0);
    }

    // Removes the rows of a table that `doomed` names (every row by default).
    void removeRows(const data::TableDef& table, const std::function<bool(void* record)>& doomed = {})
    {
        data::TableManager& manager = session().manager(table);
        ASSERT_EQ(manager.tryOpen(), 0);
        ASSERT_EQ(manager.setStored(), 0);
        while (manager.tryNext() == 0) {
            if (!doomed || doomed(manager.record())) {
                ASSERT_EQ(manager.tryRemove(), 0);
            }
        }
    }

    void removeJournalLine(std::int32_t recordId)
    {
        removeRows(data::GLTRANS::def(), [recordId](void* record) {
            return static_cast<data::GLTRANS::Record*>(record)->RecordID == recordId;
        });
    }

    // Rows written behind the back of the index of `key` (see IndexDamage.h); the company is
    // closed meanwhile and opened again afterwards.
    void damageKey(const data::TableDef& table, int key, const std::string& writes)
    {
        posting.company.close();
        testsupport::damageIndex(posting.company.folders().data / data::Company::CompanyFile,
                                 data::indexNameOf(table, key), writes);
        std::string errorText;
        ASSERT_EQ(posting.company.reopen(data::allTables(), errorText), 0) << errorText;
    }

    // The test as the dispatcher runs it, with the groups of `flags`; a key build waits for no
    // one.
    void runTest(std::uint32_t flags = AllDataIntegrityGroups)
    {
        module().DITTestFlags = flags;
        module().DITPassMask = AllDataIntegrityGroups;
        DataIntegrityTestRun test(session(), module(), trace, 0);
        test.run();
        lastBuildState = test.buildState();
    }

    std::vector<std::string> findings() const
    {
        std::vector<std::string> texts;
        for (const DITFinding& finding : posting.module.DITque.entries())
            texts.emplace_back(finding.text.clip());
        return texts;
    }

    // The second lines that were shown with "passed" in the third, in order.
    std::vector<std::string> passedSteps() const
    {
        std::vector<std::string> passes;
        for (const ShownLines& lines : shown)
            if (lines.line3 == "------   P A S S E D   ------")
                passes.push_back(lines.line2);
        return passes;
    }

    bool wasShown(const std::string& line3) const
    {
        for (const ShownLines& lines : shown)
            if (lines.line3 == line3)
                return true;
        return false;
    }

    PostingCompany posting;
    IntegrityTraceLines trace;
    std::vector<ShownLines> shown;
    KeyBuildState lastBuildState = KeyBuildState::NotStarted;

private:
    template <class T>
    data::Table<T>& open()
    {
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.open(), 0);
        return table;
    }
};

} // namespace corlane::cormisc::testing::integrity_tests
