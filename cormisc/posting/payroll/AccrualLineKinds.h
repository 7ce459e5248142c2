#pragma once
// The kinds of employer accrual lines: the settings they post on, their descriptions, their
// failure messages and step tags. Office lines are account lines of the six office settings
// and of the combined office form; field lines are job or account lines of the field settings,
// of the combined field form and of the overtime premium earnings.

#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/AccrualLine.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

enum class OfficeAccrualKind { FICA, Unemployment, WorkComp, Liability, Union, Match, Combined, UnionCombined };

enum class FieldAccrualKind {
    FICA,
    Unemployment,
    WorkComp,
    Liability,
    Union,
    Match,
    Combined,
    UnionCombined,
    PremiumEarnings
};

// "FICA", or "EI/CPP" for a Canadian payroll.
std::string socialSecurityLabel(const data::SYSTEMS::Record& setup);

AccrualLineKind officeAccrualKind(const data::SYSTEMS::Record& setup, OfficeAccrualKind kind, std::string_view label);
AccrualLineKind fieldAccrualKind(const data::SYSTEMS::Record& setup, FieldAccrualKind kind, std::string_view label);

} // namespace corlane::cormisc::payroll
