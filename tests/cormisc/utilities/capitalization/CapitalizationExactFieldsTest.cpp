// Each process and each table of the capitals mode changes exactly the fields of its list: a
// record whose every text holds small letters comes back with each listed field changed and
// every other field (texts, keys, numbers) as it was.

#include "CapitalizationCompany.h"

#include "cordata/FieldValue.h"
#include "cordata/TableManager.h"
#include "cormisc/utilities/capitalization/CapitalsMode.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Small letters in words, cut to the field's width; the rule raises at least the first letter.
std::string smallLettersFor(const data::FieldDef& field)
{
    // The full text has 19 characters, so a wider field gets all of it and a narrower one its
    // first letters: width 2 gives "wx". Since it starts with a letter and not a blank, even a
    // field of one character holds something that can be raised.
    return std::string("wxy vut qrs pon mlk").substr(0, static_cast<std::size_t>(field.width));
}

// Inserts one record in which every reachable text field holds small letters. Numbers stay as
// clear() left them, and gaps and fields without a member accessor are skipped. The assertion ends
// this helper only, so after a failed insert the calling test still goes on to read the table.
void fillEveryText(const data::TableDef& table, data::TableManager& manager)
{
    manager.clear();
    for (const data::FieldDef& field : table.fields) {
        if (field.gap || field.type != data::FieldType::String || field.member == nullptr)
            continue;
        // An array field has dim elements, each with its own address, so each is filled. The same
        // text goes into all of them.
        for (int element = 0; element < field.dim; ++element)
            *static_cast<FixedText*>(field.member(manager.record(), element)) = smallLettersFor(field);
    }
    ASSERT_EQ(manager.insert(), 0) << table.name;
}

// Gives one text for each field definition, in the table's order. A gap yields an empty string
// instead of being left out, so position n here stays field n in table.fields, which the
// comparison by index relies on.
std::vector<std::string> fieldTexts(const data::TableDef& table, const void* record)
{
    std::vector<std::string> texts;
    for (const data::FieldDef& field : table.fields)
        texts.push_back(field.gap ? std::string() : data::toText(data::readField(field, record)));
    return texts;
}

// Reads the table from its start and returns the first record's field texts. The second tryNext()
// must fail: with two records in the table, the before and after texts could come from different
// ones.
std::vector<std::string> onlyRecord(data::Session& session, const data::TableDef& table)
{
    data::TableManager& manager = session.manager(table);
    manager.clear();
    EXPECT_EQ(manager.setStored(), 0);
    EXPECT_EQ(manager.tryNext(), 0) << table.name;
    // The texts are copied out before the next read, because that read goes through the same
    // manager and its record.
    std::vector<std::string> texts = fieldTexts(table, manager.record());
    EXPECT_NE(manager.tryNext(), 0) << table.name << " holds one record";
    return texts;
}

// Expects before and after to come from fieldTexts on this same table, so that all three sequences
// share one index. The check works both ways: a listed field that stayed the same fails, and so
// does an unlisted one that changed.
void expectExactlyTheListedFieldsChanged(const data::TableDef& table, const std::vector<const char*>& names,
                                         const std::vector<std::string>& before,
                                         const std::vector<std::string>& after, const std::string& who)
{
    const std::vector<int> listed = capitalizationFieldIndexes(table, names);
    // Every name of the list must give an index. Without this, a name that matched no field would
    // drop out of the check unnoticed.
    ASSERT_EQ(listed.size(), names.size()) << who;
    const std::set<int> listedSet(listed.begin(), listed.end());
    for (std::size_t index = 0; index < table.fields.size(); ++index) {
        const data::FieldDef& field = table.fields[index];
        if (listedSet.count(static_cast<int>(index)) > 0)
            EXPECT_NE(after[index], before[index]) << who << " leaves " << field.name;
        else
            EXPECT_EQ(after[index], before[index]) << who << " changes " << field.name;
    }
}

TEST(CapitalizationExactFields, EachProcessChangesItsListedFieldsAndNothingElse)
{
    for (const CapitalizationProcess& process : capitalizationProcesses()) {
        // A fresh company for each process keeps the table down to the one record that onlyRecord
        // demands, and keeps the changes of one process out of the next one's starting state.
        CapitalizationCompany company;
        fillEveryText(*process.table, company.session().manager(*process.table));
        // The starting texts are read back from the table, not taken from the fill, so both sides
        // of the comparison have passed through storage in the same way.
        const std::vector<std::string> before = onlyRecord(company.session(), *process.table);

        EXPECT_EQ(company.run(process.procedure), fw::ProcessOutcome::Completed) << process.procedure;

        const std::vector<std::string> after = onlyRecord(company.session(), *process.table);
        expectExactlyTheListedFieldsChanged(*process.table, process.fields, before, after, process.procedure);
    }
}

TEST(CapitalizationExactFields, EachCapitalsGroupRaisesItsListedFieldsAndNothingElse)
{
    for (const CapitalizationGroup& group : capitalizationGroups()) {
        CapitalizationCompany company;
        // Filled in the order of group.capitals, so before[t] belongs to group.capitals[t] in the
        // loop after the conversion.
        std::vector<std::vector<std::string>> before;
        for (const CapitalsTable& table : group.capitals) {
            fillEveryText(*table.table, company.session().manager(*table.table));
            before.push_back(onlyRecord(company.session(), *table.table));
        }

        // One call converts all tables of the group, which is why each of them had to be filled
        // and read beforehand.
        EXPECT_EQ(convertGroupToCapitals(company.session(), group).outcome, CapitalsOutcome::Converted)
            << group.checkBox;

        for (std::size_t t = 0; t < group.capitals.size(); ++t) {
            const CapitalsTable& table = group.capitals[t];
            const std::vector<std::string> after = onlyRecord(company.session(), *table.table);
            expectExactlyTheListedFieldsChanged(*table.table, table.fields, before[t], after,
                                                std::string(group.checkBox) + " " + std::string(table.table->name));
            // Stricter than the check for a change: the whole text must be in capitals. "Wxy Vut"
            // would pass as changed, but only "WXY VUT" equals upper("wxy vut").
            for (const int field : capitalizationFieldIndexes(*table.table, table.fields)) {
                const auto at = static_cast<std::size_t>(field);
                EXPECT_EQ(after[at], upper(before[t][at])) << table.table->fields[at].name;
            }
        }
    }
}

// The job texts the capitals mode raises and the proper-case process leaves.
TEST(CapitalizationExactFields, TheJobTextsOnlyTheCapitalsModeTreats)
{
    const CapitalizationProcess& jobs = *findCapitalizationProcess("CapitalizeJobs");
    const auto inJobs = [&](const std::string& name) {
        // One side is a std::string, so this compares the characters and not the addresses of two
        // literals.
        for (const char* field : jobs.fields)
            if (name == field)
                return true;
        return false;
    };
    std::vector<std::string> capitalsOnly;
    for (const CapitalizationGroup& group : capitalizationGroups())
        for (const CapitalsTable& table : group.capitals)
            if (table.table == jobs.table)
                for (const char* field : table.fields)
                    if (!inJobs(field))
                        capitalsOnly.emplace_back(field);
    // The vectors are compared with order and count, so the result depends on the order of groups
    // and of fields within a table. A field listed in two groups would appear twice and fail here.
    EXPECT_EQ(capitalsOnly, (std::vector<std::string>{"Text2635", "Text3393"}));
}

} // namespace
} // namespace corlane::cormisc::testing
