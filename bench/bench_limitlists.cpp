// The limit list editor's two heavy paths against the same reads and inserts made with the data
// layer alone: replacing a list of N values (20,000 unless given) in LIMLIST, and building the
// Available list of N vendors. Prints each time and the ratio editor / data layer.
//
//   bench_limitlists [values]

#include "bench/common/BenchCompanySession.h"

#include "cordata/Company.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/limits/LimitListEditor.h"
#include "cormisc/limits/LimitListOwner.h"
#include "cormisc/limits/LimitListStore.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace corlane::bench {
namespace {

constexpr std::uint32_t LimitId = 1;

class LimitListBench : BenchCompanySession {
public:
    LimitListBench(const std::filesystem::path& root, int values) : BenchCompanySession(root)
    {
        globals_.INIPATH = folders_.data.string();
        globals_.JOBFIELD = "GLLimits";
        addVendors(values);
        data::Table<data::GLLIMITS>& limits = session_->access<data::GLLIMITS>();
        check(limits.open() == 0, "opening GLLIMITS");
        limits.clear();
        limits.rec().LimitID = LimitId;
        check(limits.insert() == 0, "adding the limits row");
        for (int value = 1; value <= values; ++value)
            values_.push_back({"VendorID", "", static_cast<std::uint32_t>(value)});
    }

    data::Session& session() { return *session_; }

    // The editor's save: the list replaced in one transaction.
    void replaceThroughTheEditor()
    {
        const cormisc::LimitListOwner owner = cormisc::limitListOwner(*session_, "GLLimits");
        check(cormisc::replaceLimitList(*session_, owner, "VendorID", false, values_) == 0, "replacing the list");
    }

    // The same deletes and inserts with the data layer alone.
    void replaceThroughTheDataLayer()
    {
        data::Table<data::LIMLIST>& rows = session_->access<data::LIMLIST>();
        check(rows.open() == 0, "opening LIMLIST");
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::LIMLIST::def()}) == 0, "taking the transaction");
        rows.clear();
        rows.rec().LimitFile = "GLLimits";
        rows.rec().LimitID = LimitId;
        rows.rec().LimitType = "VendorID";
        check(rows.setPrefix(data::LIMLIST::KEYLIMIT, 3) == 0, "positioning on the list");
        while (rows.tryNext() == 0)
            check(rows.tryRemove() == 0, "deleting a row");
        for (const cormisc::LimitListValue& value : values_) {
            rows.clear();
            check(rows.tryPrimeAutoInc() == 0, "priming a row id");
            rows.rec().LimitFile = "GLLimits";
            rows.rec().LimitID = LimitId;
            rows.rec().LimitType = value.type;
            rows.rec().NUMERICVALUE = value.number;
            check(rows.tryInsert() == 0, "inserting a row");
        }
        check(transaction.commit() == 0, "committing");
    }

    void emptyTheList()
    {
        const cormisc::LimitListOwner owner = cormisc::limitListOwner(*session_, "GLLimits");
        check(cormisc::replaceLimitList(*session_, owner, "VendorID", false, {}) == 0, "emptying the list");
    }

    // The editor opened on vendors with no list stored: the Available list built and sorted.
    std::size_t buildThroughTheEditor()
    {
        cormisc::LimitListEditor editor(*session_, cormisc::limitListOwner(*session_, "GLLimits"),
                                        cormisc::corlaneIniPath(globals_.INIPATH.str()));
        editor.loadListKind("VendorID");
        return editor.available().entries.size();
    }

    // The same reads with the data layer alone: every vendor in stored order, its id and name.
    std::size_t buildThroughTheDataLayer()
    {
        struct Read {
            std::int32_t id;
            std::string name;
        };
        std::vector<Read> read;
        data::Table<data::APVENDOR>& vendors = session_->access<data::APVENDOR>();
        check(vendors.open() == 0 && vendors.setStored() == 0, "walking APVENDOR");
        while (vendors.next() == 0)
            read.push_back({vendors.rec().VendorID, vendors.rec().VendorName.str()});
        return read.size();
    }

private:
    void addVendors(int count)
    {
        data::Table<data::APVENDOR>& vendors = session_->access<data::APVENDOR>();
        check(vendors.open() == 0, "opening APVENDOR");
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::APVENDOR::def()}) == 0, "taking the transaction");
        // Names in an order other than the ids', so that the sort has work to do.
        for (int id = 1; id <= count; ++id) {
            vendors.clear();
            vendors.rec().VendorID = id;
            vendors.rec().VendorName = "Vendor " + std::to_string((id * 7919) % count + 100000);
            vendors.rec().ACTIVE = 1;
            check(vendors.insert() == 0, "adding a vendor");
        }
        check(transaction.commit() == 0, "committing the vendors");
    }

    std::vector<cormisc::LimitListValue> values_;
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int values = argc > 1 ? std::atoi(argv[1]) : 20000;
    TemporaryFolder folder;
    LimitListBench bench(folder.path(), values);
    // Each path runs on a list already stored, so both replace as many rows as they write; each
    // time is the best of three runs.
    constexpr int Runs = 3;
    double layerReplace = 1e9;
    double editorReplace = 1e9;
    double layerBuild = 1e9;
    double editorBuild = 1e9;
    bench.replaceThroughTheDataLayer();
    for (int run = 0; run < Runs; ++run) {
        layerReplace = std::min(layerReplace, seconds([&] { bench.replaceThroughTheDataLayer(); }));
        editorReplace = std::min(editorReplace, seconds([&] { bench.replaceThroughTheEditor(); }));
    }
    bench.emptyTheList();
    for (int run = 0; run < Runs; ++run) {
        std::size_t layerRows = 0;
        std::size_t editorRows = 0;
        layerBuild = std::min(layerBuild, seconds([&] { layerRows = bench.buildThroughTheDataLayer(); }));
        editorBuild = std::min(editorBuild, seconds([&] { editorRows = bench.buildThroughTheEditor(); }));
        check(layerRows == editorRows && layerRows == static_cast<std::size_t>(values),
              "building every vendor both ways");
    }
    std::printf("%d values               layer s   editor s  editor/layer\n", values);
    std::printf("replace the list       %8.3f  %8.3f  %8.2f\n", layerReplace, editorReplace, editorReplace / layerReplace);
    std::printf("build Available list   %8.3f  %8.3f  %8.2f\n", layerBuild, editorBuild, editorBuild / layerBuild);
    return 0;
}
