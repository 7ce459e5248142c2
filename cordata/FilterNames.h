#pragma once
// The names a filter or order text of the original language may use: the fields of the view's
// tables ("GLT:Amount"), fields of records outside the view that the caller binds ("PLG:Date"),
// values bound under a name of their own (module values such as "HideVoidedInvoices"), and
// TODAY(). Names compare without regard to case.

#include "cordata/Dictionary.h"
#include "cordata/FieldValue.h"
#include "cordata/OrderTerm.h"
#include "cordata/Predicate.h"
#include "runtime/Dates.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {

class FilterNames {
public:
    // Fields of a table of the view: PREFIX:Field.
    void addTable(const TableDef& table);
    // Fields of a record buffer outside the view, read as values when the view opens.
    void bindRecord(const TableDef& table, const void* record);
    // A value under its own name, read when the view opens.
    void bind(std::string_view name, std::function<FieldValue()> read);
    // What TODAY() answers (the runtime context's today()).
    void bindToday(std::function<Date()> today);

    // The field of a table of the view that `name` names; nullopt when it names none.
    std::optional<OrderTerm> viewField(std::string_view name, int element) const;
    // The operand `name` stands for (a view field, a bound record's field, a bound value);
    // nullopt when the name is unknown or its element out of range.
    std::optional<Operand> resolve(std::string_view name, int element) const;
    // TODAY(); nullopt when no clock was bound.
    std::optional<Operand> today() const;

private:
    struct BoundRecord {
        const TableDef* table;
        const void* record;
    };
    struct BoundValue {
        std::string name;
        std::function<FieldValue()> read;
    };

    std::vector<const TableDef*> tables_;
    std::vector<BoundRecord> records_;
    std::vector<BoundValue> values_;
    std::function<Date()> today_;
};

} // namespace corlane::data
