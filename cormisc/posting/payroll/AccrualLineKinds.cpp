// The settings, descriptions, messages and step tags of the employer accrual lines.

#include "cormisc/posting/payroll/AccrualLineKinds.h"

#include "cormisc/posting/payroll/CompanyCountry.h"

#include <array>

namespace corlane::cormisc::payroll {

namespace {

// An office line: its setting's name, description and add tag. "@" stands for the label.
struct OfficeLineText {
    // Goes only into the account check's label; the account itself is read from the setup row by
    // officeSetting.
    const char* settingName;
    const char* description;
    const char* addTag;
};

// The rows stand in the order of OfficeAccrualKind, because officeAccrualKind uses the
// enumerator's value as the row index. A new or moved enumerator needs the same change here. The
// last two rows serve the combined form: they repeat the FICA and union setting names but have
// step tags of their own, so a logged failure tells which form wrote the line.
constexpr std::array<OfficeLineText, 8> OfficeLineTexts{{
    {"SYS:OfficeAccrualsFICA", "Office @ Accruals", "Accruals06"},
    {"SYS:OfficeAccrualsUnemployement", "Office UnEmployment Accruals", "Accruals08"},
    {"SYS:OfficeAccrualsWorkComp", "Office W.C. Accruals", "Accruals10"},
    {"SYS:OfficeAccrualsLiability", "Office Liab. Accruals", "Accruals12"},
    {"SYS:UnionAccrualsNonJob", "Office Union Accruals", "Accruals14"},
    {"SYS:OfficeAccrualsMatch", "Office Match Accruals", "Accruals56"},
    {"SYS:OfficeAccrualsFICA", "Office Accruals", "Accruals02"},
    {"SYS:UnionAccrualsNonJob", "Office Union Accruals", "Accruals04"},
}};

// A field line: its setting's name, the job line's text after the job, the account line's
// description, the two messages of a failed job charge and the four step tags.
struct FieldLineText {
    const char* settingName;
    // Begins with the parenthesis that closes the "JOB: (" put before the job, so job 1001 with
    // the FICA row reads "JOB: (1001) FICA Accruals".
    const char* jobText;
    const char* accountText;
    // Follows an error text directly and is itself followed by the cost line's record ID, hence
    // the blank at its start.
    const char* costCodeText;
    const char* missingText;
    // The position gives the meaning; fieldAccrualKind hands the tags out by index.
    std::array<const char*, 4> tags; // cost code, missing, write, add
};

// Nine rows in the order of FieldAccrualKind, whose value is the row index. Combined and
// UnionCombined share setting names with FICA and Union but differ in their step tags, so rows
// that look alike are not interchangeable.
constexpr std::array<FieldLineText, 9> FieldLineTexts{{
    {"SYS:FieldAccrualsFICA", ") @ Accruals", "Field @ Accruals", " Accruals25 - Field @ Accruals Cost Code Incorrect: ",
     " Read GLMaster, Accruals26 Missing: ", {"Accruals25", "Accruals26", "Accruals27", "Accruals29"}},
    {"SYS:FieldAccrualsUnemployment", ") UnEmp Accruals", "Field UnEmp Accruals",
     " Accruals30 - Field UnEmp Accruals Cost Code Incorrect: ", " Read GLMaster, Accruals31 Missing: ",
     {"Accruals30", "Accruals31", "Accruals32", "Accruals34"}},
    {"SYS:FieldAccrualsWorkComp", ") W.Comp. Accruals", "Field W.Comp. Accruals",
     " Accruals35 - Field WC Accruals Cost Code Incorrect: ", " Read GLMaster, Accruals36 Missing: ",
     {"Accruals35", "Accruals36", "Accruals37", "Accruals39"}},
    {"SYS:FieldAccrualsLiability", ") Liab. Accruals", "Field Liab. Accruals",
     " Accruals40 - Liability Accruals Cost Code Incorrect: ", " Read GLMaster, Accruals41 Missing:",
     {"Accruals40", "Accruals41", "Accruals42", "Accruals44"}},
    {"SYS:UnionAccruals", ") Union Accruals", "Union Accruals", " Accruals45 - Field Union Accruals Cost Code Incorrect: ",
     " Read GLMaster, Accruals46 Missing:", {"Accruals45", "Accruals46", "Accruals47", "Accruals49"}},
    {"SYS:FieldAccrualsMatch", ") Match Accruals", "Match Accruals",
     " Accruals57 - Field Match Accruals Cost Code Incorrect: ", " Read GLMaster, Accruals58 Missing:",
     {"Accruals57", "Accruals58", "Accruals59", "Accruals60"}},
    {"SYS:FieldAccrualsFICA", ") Accruals", "Field Accruals", " Accruals15 - Field Accruals Cost Code Incorrect: ",
     " Read GLMaster, Accruals16 Missing: ", {"Accruals15", "Accruals16", "Accruals17", "Accruals19"}},
    {"SYS:UnionAccruals", ") Union Accruals", "Union Accruals", " Accruals20 - Field Union Accruals Cost Code Incorrect: ",
     " Read GLMaster, Accruals21 Missing: ", {"Accruals20", "Accruals21", "Accruals22", "Accruals24"}},
    {"SYS:PremiumEarnings", ") Premium Earnings", "Premium Earnings",
     " Accruals50 - Premium Earnings Cost Code Incorrect: ", " GLMaster Read Error, Accruals51 Missing:",
     {"Accruals50", "Accruals51", "Accruals52", "Accruals54"}},
}};

// `text` with the label in place of "@".
std::string withLabel(std::string_view text, std::string_view label)
{
    // Replaces the first "@" only, and returns a text without one unchanged: "Office @ Accruals"
    // with the label "EI/CPP" becomes "Office EI/CPP Accruals", while "Office W.C. Accruals" stays
    // as it is.
    std::string result(text);
    if (const std::size_t at = result.find('@'); at != std::string::npos)
        result.replace(at, 1, label);
    return result;
}

std::string officeSetting(const data::SYSTEMS::Record& setup, OfficeAccrualKind kind)
{
    // Combined shares the FICA setting because that form is used only when the settings it sums
    // are equal, so the FICA one stands for them all.
    switch (kind) {
    case OfficeAccrualKind::FICA:
    case OfficeAccrualKind::Combined:
        return setup.OfficeAccrualsFICA.str();
    case OfficeAccrualKind::Unemployment:
        return setup.OfficeAccrualsUnemployement.str();
    case OfficeAccrualKind::WorkComp:
        return setup.OfficeAccrualsWorkComp.str();
    case OfficeAccrualKind::Liability:
        return setup.OfficeAccrualsLiability.str();
    case OfficeAccrualKind::Match:
        return setup.OfficeAccrualsMatch.str();
    // Both union kinds leave the switch for the return below it, which also gives the function a
    // result on every path.
    case OfficeAccrualKind::Union:
    case OfficeAccrualKind::UnionCombined:
        break;
    }
    return setup.UnionAccrualsNonJob.str();
}

// Must agree with the setting names in FieldLineTexts: the value returned here is what gets posted
// on, while the name in the table is only what the account check calls it.
std::string fieldSetting(const data::SYSTEMS::Record& setup, FieldAccrualKind kind)
{
    switch (kind) {
    case FieldAccrualKind::FICA:
    case FieldAccrualKind::Combined:
        return setup.FieldAccrualsFICA.str();
    case FieldAccrualKind::Unemployment:
        return setup.FieldAccrualsUnemployment.str();
    case FieldAccrualKind::WorkComp:
        return setup.FieldAccrualsWorkComp.str();
    case FieldAccrualKind::Liability:
        return setup.FieldAccrualsLiability.str();
    case FieldAccrualKind::Union:
    case FieldAccrualKind::UnionCombined:
        return setup.UnionAccruals.str();
    case FieldAccrualKind::Match:
        return setup.FieldAccrualsMatch.str();
    // Premium earnings take the return after the switch.
    case FieldAccrualKind::PremiumEarnings:
        break;
    }
    return setup.PremiumEarnings.str();
}

} // namespace

std::string socialSecurityLabel(const data::SYSTEMS::Record& setup)
{
    // Every country value other than Canada gets the FICA label.
    return setup.Country == CompanyCountry::Canada ? "EI/CPP" : "FICA";
}

// Fills only what writeAccrualAccountLine reads. The job text, the two job messages and their tags
// stay empty, so a kind built here is not meant for writeAccrualJobLine.
AccrualLineKind officeAccrualKind(const data::SYSTEMS::Record& setup, OfficeAccrualKind kind, std::string_view label)
{
    const OfficeLineText& text = OfficeLineTexts[static_cast<std::size_t>(kind)];
    AccrualLineKind result;
    result.setting = officeSetting(setup, kind);
    result.settingName = text.settingName;
    result.accountText = withLabel(text.description, label);
    result.addTag = text.addTag;
    return result;
}

// Fills every member, since the entry decides later whether the line goes to a job or to an
// account. The setting therefore has to serve either as an account or as a cost code.
AccrualLineKind fieldAccrualKind(const data::SYSTEMS::Record& setup, FieldAccrualKind kind, std::string_view label)
{
    const FieldLineText& text = FieldLineTexts[static_cast<std::size_t>(kind)];
    AccrualLineKind result;
    result.setting = fieldSetting(setup, kind);
    result.settingName = text.settingName;
    // The label goes into the three texts that can hold an "@"; the missing-account message has
    // none in any row and is copied as it stands.
    result.jobText = withLabel(text.jobText, label);
    result.accountText = withLabel(text.accountText, label);
    result.costCodeText = withLabel(text.costCodeText, label);
    result.missingText = text.missingText;
    // Same order as in the table: cost line missing, control account missing, cost line not
    // written, journal line not added.
    result.costCodeTag = text.tags[0];
    result.missingTag = text.tags[1];
    result.writeTag = text.tags[2];
    result.addTag = text.tags[3];
    return result;
}

} // namespace corlane::cormisc::payroll
