// Fields found by name in every declared table: in any case, the first of two fields of one name,
// and no field for a name the table lacks.

#include "cordata/tables/AllTables.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace corlane::data {
namespace {

bool equalNames(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string withCase(std::string_view name, int (*change)(int))
{
    std::string changed(name);
    for (char& c : changed)
        c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return changed;
}

TEST(FieldIndexTest, EveryFieldOfEveryTableIsFoundByItsNameInAnyCase)
{
    for (const TableDef* table : allTables()) {
        for (std::size_t i = 0; i < table->fields.size(); ++i) {
            const std::string_view name = table->fields[i].name;
            // A name declared twice (gaps) finds its first field.
            int first = 0;
            while (!equalNames(table->fields[static_cast<std::size_t>(first)].name, name))
                ++first;
            for (const std::string& asked : {std::string(name), withCase(name, ::toupper), withCase(name, ::tolower)})
                EXPECT_EQ(table->fieldIndex(asked), first) << table->name << "." << asked;
        }
        EXPECT_EQ(table->fieldIndex("NoSuchField"), -1) << table->name;
        EXPECT_EQ(table->fieldIndex(""), -1) << table->name;
    }
}

} // namespace
} // namespace corlane::data
