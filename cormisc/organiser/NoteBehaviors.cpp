/*
 * Holds the fixed table of behaviours for each kind of note owner and converts between the form's
 * tagged rows and the stored letters. NoteBehaviorsOf supplies the rows; BehaviorLetters and
 * TaggedBehaviors must both be given that same list, because they match tags to rows by position.
 */
#include "cormisc/organiser/NoteBehaviors.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

std::vector<NoteBehavior> NoteBehaviorsOf(std::string_view kind, std::string_view salesOrderName)
{
    if (kind == "ARCust")
        return {{'A', "Display this message when entering invoices"},
                {'B', "Display this message when entering receipts"},
                {'C', "Display this message when attaching this customer to a job"},
                {'D', "Display this message when entering purchase orders"}};
    if (kind == "APVendor")
        return {{'A', "Display this message when entering invoices"},
                {'B', "Display this message when selecting invoices for payment"},
                {'C', "Display this message when entering purchase orders"}};
    if (kind == "PREmp")
        return {{'A', "Display this message when entering timesheets"}};
    // The empty first row lets the user choose no behaviour.
    if (kind == "ARInv")
        return {{0, ""}, {'A', "Print this note on reprinted invoice"}};
    if (kind == "INMaster") {
        std::string word = clip(salesOrderName);
        if (word.empty())
            word = "Sales Order";
        // The plural is made by adding an "s", so "Work Order" shows as "Work Orders".
        return {{'A', "Display this message when entering Purchase Orders"},
                {'B', "Display this message when entering AP Invoices"},
                {'C', "Display this message when entering AR Invoices"},
                {'D', "Display this message when entering Cash Register Purchases"},
                {'E', "Display this message when entering Price Quotes"},
                {'F', "Display this message when entering " + word + "s"}};
    }
    if (kind == "POMaster")
        return {{0, ""}, {'A', "Print this note on printed purchase order"}};
    if (kind == "JCHeader")
        return {{'A', "Display this message when entering A/P Invoices"},
                {'G', "Display this message when selecting A/P Invoices for payment"},
                {'B', "Display this message when entering A/R Billings"},
                {'H', "Display this message when entering A/R Receipts"},
                {'C', "Display this message when entering P/R Timesheets"},
                {'D', "Display this message when entering Purchase Orders"},
                {'E', "Include this message on printed Progress Billing"},
                {'I', "Include this message on printed Draw Request"},
                {'F', "Include a Red Flag on this job in the Job Browse window"}};
    return {};
}

// Tagging the first three "JCHeader" rows gives "AGB". Rows beyond the shorter of the two lists
// count as untagged.
std::string BehaviorLetters(const std::vector<NoteBehavior>& rows, const std::vector<bool>& tagged)
{
    std::string letters;
    for (std::size_t row = 0; row < rows.size() && row < tagged.size(); ++row)
        if (tagged[row] && rows[row].letter != 0)
            letters += rows[row].letter;
    return letters;
}

// The order of the stored letters does not matter: "BA" tags the first two "ARCust" rows, and
// BehaviorLetters writes them back as "AB". A letter that no row has tags nothing and is therefore
// missing from what is written back.
std::vector<bool> TaggedBehaviors(const std::vector<NoteBehavior>& rows, std::string_view letters)
{
    std::vector<bool> tagged(rows.size(), false);
    for (std::size_t row = 0; row < rows.size(); ++row)
        tagged[row] = rows[row].letter != 0 && letters.find(rows[row].letter) != std::string_view::npos;
    return tagged;
}

} // namespace corlane::cormisc
