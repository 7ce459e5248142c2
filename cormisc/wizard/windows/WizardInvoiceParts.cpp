#include "cormisc/wizard/windows/WizardInvoiceParts.h"

#include "cormisc/wizard/windows/WizardFormSheet.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <utility>

namespace corlane::cormisc {

void addInvoiceLineList(QDialog &frame, QFormLayout &layout) {
  auto *lines = new QListWidget(&frame);
  fw::WindowBase::setEquate(*lines, "?BROWSE:2");
  lines->setFont(QFont(QStringLiteral("Monospace")));
  layout.insertRow(layout.rowCount() - 1, lines);
  // The buttons share one box, so that their row can move with the list.
  auto *box = new QWidget(&frame);
  auto *buttons = new QHBoxLayout(box);
  buttons->setContentsMargins(0, 0, 0, 0);
  for (const auto &[equate, text] :
       {std::pair{"?INSERT", "&Add"}, std::pair{"?CHANGE", "&Change"},
        std::pair{"?DELETE", "&Delete"}}) {
    auto *button = new QPushButton(QString::fromUtf8(text), box);
    fw::WindowBase::setEquate(*button, equate);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  layout.insertRow(layout.rowCount() - 1, box);
}

void addInvoiceLineInsertKey(fw::WindowBase &form) {
  constexpr int insertKeyCode = 45;
  form.onAlertKey(insertKeyCode, [&form] {
    QWidget *page = wizardTabOf(form, "?BROWSE:2");
    QWidget *add = form.control("?INSERT");
    if (page == nullptr || add == nullptr || !add->isEnabled())
      return;
    if (static_cast<QTabWidget *>(page->parentWidget()->parentWidget())
            ->currentWidget() == page)
      form.press("?INSERT");
  });
}

} // namespace corlane::cormisc
