/*
 * Composes the layout text from the field lists, in the form ParseReconciliationLayout reads by
 * fixed offsets. Entries are joined kind by kind, and a result is fit to store only when its
 * refusal is blank, since the text is filled in either case.
 */
#include "cormisc/postingreports/reconciliation/ReconciliationLayoutText.h"

#include "runtime/Strings.h"

#include <algorithm>
#include <cstdio>

namespace corlane::cormisc {

std::string reconciliationLayoutEntry(const ReconciliationField& field)
{
    char length[8];
    // The reader takes exactly three digits, so the length is held to 0 to 255: -5 is written as
    // "000" and 300 as "255".
    std::snprintf(length, sizeof length, "%03d", std::clamp(field.length, 0, 255));
    std::string entry = ">" + sub(field.code, 1, 3) + length;
    entry += field.rightJustified ? 'R' : 'L';
    entry += field.zeroFilled ? 'Z' : 'S';
    entry += field.withDecimal ? 'Y' : 'N';
    if (field.code == "USD")
        entry += clip(sub(field.text, 1, 30));
    return entry;
}

ReconciliationLayoutText writeReconciliationLayout(const ReconciliationFieldLists& lists)
{
    ReconciliationLayoutText result;
    const ReconciliationRecordKind kinds[] = {
        ReconciliationRecordKind::Detail,          ReconciliationRecordKind::AccountTotal,
        ReconciliationRecordKind::FileTotal,       ReconciliationRecordKind::TransmissionHeader,
        ReconciliationRecordKind::FileHeader,
    };
    for (const ReconciliationRecordKind kind : kinds) {
        const ReconciliationFieldList& list = lists[kind];
        // A kind without fields gets no marker, so reading the text back finds no section for it.
        if (list.empty())
            continue;
        if (kind != ReconciliationRecordKind::Detail)
            result.text += "#R" + std::to_string(static_cast<int>(kind));
        for (const ReconciliationField& field : list) {
            const std::string text = clip(field.text);
            // Tests the whole text, also what lies beyond the 30 characters an entry stores.
            if (field.code == "USD" && (text.find('>') != std::string::npos || text.find("#R") != std::string::npos)) {
                result.refusal = "The text of a User Defined field may not hold \">\" or \"#R\": " + text;
                return result;
            }
            result.text += reconciliationLayoutEntry(field);
        }
    }
    // Exactly 500 characters are accepted; 501 are refused, and the text is returned uncut.
    if (result.text.size() > ReconciliationLayoutTextWidth)
        result.refusal = "The file layout takes " + std::to_string(result.text.size()) +
                         " characters, more than the " + std::to_string(ReconciliationLayoutTextWidth) +
                         " it can hold.|Remove some fields or shorten their texts.";
    return result;
}

} // namespace corlane::cormisc
