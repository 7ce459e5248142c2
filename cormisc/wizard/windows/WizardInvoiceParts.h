#pragma once
// What the wizard's two open invoice forms share: the list of the invoice's
// lines with its
// "&Add", "&Change" and "&Delete" buttons, and the removal of a new invoice
// given up together with its lines, in one transaction.

#include "cordata/Session.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include <cstdint>
#include <functional>
#include <string>

class QDialog;
class QFormLayout;

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

// The line list "?BROWSE:2" and the row of its three buttons, above the
// form's last row (the tab "&Line Item Detail" holds them).
void addInvoiceLineList(QDialog &frame, QFormLayout &layout);

// The Insert key presses "&Add" while the line list's tab is in front.
void addInvoiceLineInsertKey(fw::WindowBase &form);

// When the signed-on user's ENTERTAB option is 1, the key `qtKey` (Qt::Key_Tab
// or Qt::Key_Return, the keypad's Enter with it) on the line list presses the
// button `pressed` names instead of its own work; otherwise the key works as
// ever. The option is read at each press, so a change counts at once.
void addInvoiceLineListKey(fw::WindowBase &form, int qtKey,
                           std::function<std::string()> pressed);

// What a removal tells when it is refused: " Deleting " and the table's name.
struct InvoiceRemovalTags {
  const char *invoice; // " Deleting APInvB"
  const char *line;    // " Deleting APDetB"
};

// Removes the invoice `id` of `Invoices` (found by `idField` on `idKey`) and
// every line of `Lines` with that invoice id, all or nothing; a refused removal
// is told with its tag.
template <class Invoices, class Lines, class Id>
void removeInvoiceWithLines(data::Session &session, const std::string &caption,
                            Id Invoices::Record::*idField, int idKey,
                            std::uint32_t id, const InvoiceRemovalTags &tags) {
  UtilityTransaction transaction(session, caption);
  if (!transaction.begin({&Invoices::def(), &Lines::def()}))
    return;
  data::Table<Lines> &lines = session.access<Lines>();
  for (;;) {
    lines.clear();
    lines.rec().InvoiceID = id;
    if (lines.setPrefix(Lines::KeyInvoiceID, 1) != 0 || lines.tryNext() != 0)
      break;
    if (lines.tryRemove() != 0) {
      transaction.reportFailure(tags.line);
      return;
    }
  }
  data::Table<Invoices> &invoices = session.access<Invoices>();
  invoices.clear();
  invoices.rec().*idField = id;
  if (invoices.tryFetch(idKey) == 0 && invoices.tryRemove() != 0) {
    transaction.reportFailure(tags.invoice);
    return;
  }
  transaction.commit();
}

} // namespace corlane::cormisc
