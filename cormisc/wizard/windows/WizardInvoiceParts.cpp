/*
 * Builds the line list and its buttons into an invoice form and adds two keyboard paths to those
 * buttons. The controls are found by their equates, so the list and buttons must carry them before
 * a key can act. The Insert key goes through the form's alert keys, while the configurable key is
 * caught by an event filter on the list. Both end in a button press, so keyboard and mouse run the
 * same code.
 */
#include "cormisc/wizard/windows/WizardInvoiceParts.h"

#include "cormisc/wizard/windows/WizardFormSheet.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/CurrentUser.h"
#include "framework/WindowBase.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

#include <QDialog>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <utility>

namespace {

// Takes the chosen key off the line list and clicks the button its rule names,
// as a user's click would, while the user's option asks for it.
class InvoiceLineListKeyFilter : public QObject {
public:
  InvoiceLineListKeyFilter(corlane::fw::WindowBase &form, int qtKey,
                           std::function<std::string()> pressed,
                           QObject *parent)
      : QObject(parent), form_(form), qtKey_(qtKey),
        pressed_(std::move(pressed)) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Returning false hands the key on to the list, which then does its normal work.
    if (!isTheKey(*key) || !userAsked())
      return false;
    auto *button = form_.control<QAbstractButton>(pressed_());
    if (button != nullptr && button->isEnabled())
      button->click();
    // The key is consumed even when the button is missing or disabled, so the list never acts on
    // it as well.
    return true;
  }

private:
  bool isTheKey(const QKeyEvent &key) const {
    // The keypad's Enter carries KeypadModifier, so that one is let through; Shift+Tab or
    // Ctrl+Return keep their usual meaning.
    if (key.modifiers() & ~Qt::KeypadModifier)
      return false;
    if (qtKey_ == Qt::Key_Return)
      return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return key.key() == qtKey_;
  }

  bool userAsked() {
    corlane::data::Session &session = form_.session();
    if (corlane::cormisc::ReadCurrentUser(session) != 0)
      return false;
    return session.rec<corlane::data::USERFILE>().ENTERTAB == 1;
  }

  corlane::fw::WindowBase &form_;
  int qtKey_;
  std::function<std::string()> pressed_;
};

} // namespace

namespace corlane::cormisc {

void addInvoiceLineList(QDialog &frame, QFormLayout &layout) {
  auto *lines = new QListWidget(&frame);
  fw::WindowBase::setEquate(*lines, "?BROWSE:2");
  lines->setFont(QFont(QStringLiteral("Monospace")));
  // The last row stays last: with 5 rows the list goes in at index 4, and the button box below,
  // counting 6 rows by then, at index 5.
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
    // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent.
    if (static_cast<QTabWidget *>(page->parentWidget()->parentWidget())
            ->currentWidget() == page)
      form.press("?INSERT");
  });
}

void addInvoiceLineListKey(fw::WindowBase &form, int qtKey,
                           std::function<std::string()> pressed) {
  QWidget *list = form.control("?BROWSE:2");
  if (list == nullptr)
    return;
  // The list owns the filter and deletes it with itself.
  list->installEventFilter(
      new InvoiceLineListKeyFilter(form, qtKey, std::move(pressed), list));
}

} // namespace corlane::cormisc
