#pragma once
// One term of a view's order: a field of a table of the view, its direction, and whether text
// is ordered upper-cased ("+PRE:LastName", "-ARI:InvoiceID", "+UPPER(PRE:LastName)").

#include "cordata/Dictionary.h"

namespace corlane::data {

struct OrderTerm {
    const TableDef* table = nullptr;
    int field = -1;     // index into table->fields
    int element = 0;    // element of an array field
    bool descending = false;
    bool upper = false; // text compared upper-cased
};

} // namespace corlane::data
