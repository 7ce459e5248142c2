#pragma once
// Filter and order texts of the original language, turned into predicates and order terms:
//
//     UPPER(GLT:Account) = 'ABC' AND GLT:Amount > 0
//     (API:Posted>0 AND ABS(API:ApprovedAmount-API:Payments)>.001 AND Today()>API:DueDate)
//     INLIST(CLIP(UPPER(ARI:JobID)), '100', '200', '0') OR ARI:FPPosted NOT= FPTo
//     +PRE:LastName,-ARI:InvoiceID,+UPPER(PRE:FirstName)
//
// Understood: = == <> ~= NOT= < <= =< > >= => (also NOT< NOT> ~< ~>), AND, OR, NOT, ~,
// parentheses, + and - on numbers, UPPER, CLIP, INLIST, YEAR, MONTH, ABS, TODAY, numbers,
// quoted texts with '' for a quote inside, and the names of FilterNames. Anything else makes
// the whole text unusable with a description of what could not be applied; the caller shows
// the view-open warning and opens the view without it. No part of the text ever becomes SQL.

#include "cordata/FilterNames.h"
#include "cordata/OrderTerm.h"
#include "cordata/Predicate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {

struct ParsedFilter {
    std::optional<Predicate> predicate; // nullopt: the text cannot be applied
    std::string problem;                // what could not be applied, and where
};

struct ParsedOrder {
    std::optional<std::vector<OrderTerm>> terms;
    std::string problem;
};

// A blank text is no filter (always true).
ParsedFilter parseFilter(std::string_view text, const FilterNames& names);
// Terms separated by commas: an optional + or -, then a field of the view or UPPER(field).
ParsedOrder parseOrder(std::string_view text, const FilterNames& names);

} // namespace corlane::data
