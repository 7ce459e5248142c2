#pragma once
// The equipment and cost-category pairs of a multiple-category history move (CategoryPairQ),
// with the buffer a pair form edits and the way that form was opened (QueueAction): "I" after a
// blank entry was appended, "C" after the highlighted entry was fetched into the buffer. The form
// writes the buffer over the current entry when its OK passed both checks, and removes the
// current entry when it was opened with "I" and not saved; a changed entry that was not saved
// keeps its old values. One copy for the whole program, held by the library.
//
// The checks of the pair form: the From pair must have posted journal lines (by the 24-character
// subsidiary code, the unit in 10 characters and the category in 14), the To pair a cost row of
// its unit (EQC:RecordID, the unit in 10 characters and the first 10 of the category).

#include "cormisc/utilities/moves/PairQueue.h"
#include "runtime/FixedText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct CategoryPair {
    String<10> CCQEquipmentFrom;
    String<14> CCQCategoryFrom;
    String<10> CCQEquipmentTo;
    String<14> CCQCategoryTo;
};

// The pairs of a multiple-category move (CategoryPairQ).
class CategoryPairQueue : public PairQueue<CategoryPair> {};

// The four descriptions of the form: a unit's or category's description, or the words for one
// not on file ("Equipment ID Not In Dictionary", "Code Not In Dictionary", "Coed Not In Dictionary").
struct CategoryPairDescriptions {
    std::string equipmentFrom;
    std::string categoryFrom;
    std::string equipmentTo;
    std::string categoryTo;
};
CategoryPairDescriptions describeCategoryPair(data::Session& session, const CategoryPair& pair);

// The check of OK that fails first, or none.
struct CategoryPairProblem {
    enum class Side { From, To } side;
    std::string caption;
    std::string text;
};
std::optional<CategoryPairProblem> checkCategoryPair(data::Session& session, const CategoryPair& pair);

} // namespace corlane::cormisc
