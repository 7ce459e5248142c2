/*
 * Looks up the descriptions of an equipment and category pair and checks whether the pair can be
 * moved. The two sides are checked against different tables, From against posted journal lines and
 * To against cost rows, and the first problem found is the result. Nothing is written here, but
 * the lookups replace whatever the session's buffers for these tables held.
 */
#include "cormisc/utilities/moves/CategoryPairs.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// The text padded with blanks, or cut, to `width` characters.
std::string fixedWidth(std::string_view text, std::size_t width)
{
    // substr() accepts a width beyond the end of the text, so the resize after it can only add
    // blanks: at width 10, TRK1 gets six of them.
    std::string fixed(text.substr(0, width));
    fixed.resize(width, ' ');
    return fixed;
}

std::string unitDescription(data::Session& session, const FixedText& unit)
{
    data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
    if (units.open() != 0)
        return "Equipment ID Not In Dictionary";
    units.clear();
    units.rec().EQUIPMENTID = unit;
    return units.tryFetch(data::EQHEADER::KeyEquipmentID) == 0 ? std::string(units.rec().DESCRIPTION.clip())
                                                                : "Equipment ID Not In Dictionary";
}

std::string categoryDescription(data::Session& session, const FixedText& category, const char* missing)
{
    data::Table<data::EQCODE>& categories = session.access<data::EQCODE>();
    if (categories.open() != 0)
        return missing;
    categories.clear();
    // The pair holds up to 14 characters of category, but the lookup uses the first 10.
    categories.rec().CategoryID = std::string(category.clip()).substr(0, 10);
    return categories.tryFetch(data::EQCODE::KeyCategoryID) == 0 ? std::string(categories.rec().DESCRIPTION.clip())
                                                                  : missing;
}

} // namespace

CategoryPairDescriptions describeCategoryPair(data::Session& session, const CategoryPair& pair)
{
    return {unitDescription(session, pair.CCQEquipmentFrom),
            categoryDescription(session, pair.CCQCategoryFrom, "Code Not In Dictionary"),
            unitDescription(session, pair.CCQEquipmentTo),
            categoryDescription(session, pair.CCQCategoryTo, "Coed Not In Dictionary")};
}

std::optional<CategoryPairProblem> checkCategoryPair(data::Session& session, const CategoryPair& pair)
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    data::Table<data::EQCOST>& costs = session.access<data::EQCOST>();
    if (lines.open() != 0 || costs.open() != 0)
        return CategoryPairProblem{CategoryPairProblem::Side::From, "Invalid Equipment/Category From",
                                   session.errorText()};
    lines.clear();
    // Padding makes the category start at position 11 whatever the unit's length. Unit TRK1 fills
    // 4 + 6 blanks and category FUEL 4 + 10 blanks, 24 characters together.
    lines.rec().SubsidiaryCode = fixedWidth(pair.CCQEquipmentFrom.clip(), 10) + fixedWidth(pair.CCQCategoryFrom.clip(), 14);
    lines.setPrefix(data::GLTRANS::KeySubsidiaryCode, 1);
    // One line is enough, since the question is whether any exist and not how many.
    if (lines.next() != 0)
        return CategoryPairProblem{CategoryPairProblem::Side::From, "Invalid Equipment/Category From",
                                   "No transactions have been posted to Equipment " +
                                       std::string(pair.CCQEquipmentFrom.clip()) + ", |Category " +
                                       std::string(pair.CCQCategoryFrom.clip()) + "!"};
    costs.clear();
    // The cost key gives the category 10 characters where the subsidiary code gives it 14, so this
    // key is 20 long and a longer category is cut.
    costs.rec().RecordID = fixedWidth(pair.CCQEquipmentTo.clip(), 10) + fixedWidth(pair.CCQCategoryTo.clip(), 10);
    if (costs.tryFetch(data::EQCOST::KeyRecordID) != 0)
        return CategoryPairProblem{CategoryPairProblem::Side::To, "Invalid Equipment/Category To",
                                   "The Equipment/Category To is Invalid."};
    return std::nullopt;
}

} // namespace corlane::cormisc
