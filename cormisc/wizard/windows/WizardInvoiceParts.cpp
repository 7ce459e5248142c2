#include "cormisc/wizard/windows/WizardInvoiceParts.h"

#include "framework/WindowBase.h"

#include <QDialog>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include <utility>

namespace corlane::cormisc {

void addInvoiceLineList(QDialog &frame, QFormLayout &layout) {
  auto *lines = new QListWidget(&frame);
  fw::WindowBase::setEquate(*lines, "?BROWSE:2");
  lines->setFont(QFont(QStringLiteral("Monospace")));
  layout.insertRow(layout.rowCount() - 1, QStringLiteral("&Line Item Detail"),
                   lines);
  auto *buttons = new QHBoxLayout;
  for (const auto &[equate, text] :
       {std::pair{"?INSERT", "&Add"}, std::pair{"?CHANGE", "&Change"},
        std::pair{"?DELETE", "&Delete"}}) {
    auto *button = new QPushButton(QString::fromUtf8(text), &frame);
    fw::WindowBase::setEquate(*button, equate);
    buttons->addWidget(button);
  }
  layout.insertRow(layout.rowCount() - 1, QString(), buttons);
}

} // namespace corlane::cormisc
