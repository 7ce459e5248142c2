/*
 * Shows the company's particulars and offers the registered procedures as menu actions. The menus
 * are built once from the program's registry; a procedure's action hands its name to start(),
 * which checks the user's rights, offers a backup, prepares the globals and then has the program
 * call the procedure. Exit and the window's close button both end in requestQuit_, so the owner of
 * that callback decides what happens next. The company must be open beforehand, since the
 * constructor shows its globals and start() works on the main session.
 */
#include "host/MainWindow.h"

#include "cordata/Globals.h"
#include "framework/core/ProcedureFailed.h"
#include "framework/core/ProcedureRegistry.h"
#include "host/HostProcedures.h"
#include "host/HostProgram.h"
#include "host/PrePostingOffer.h"
#include "host/ProcedureRights.h"
#include "host/StartupOverview.h"
#include "runtime/MessagePort.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include <algorithm>
#include <exception>

namespace corlane::host {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MainWindow::MainWindow(HostProgram& program, std::function<void()> requestQuit)
    : program_(program), requestQuit_(std::move(requestQuit))
{
    const data::Globals& globals = program_.globals();
    setObjectName(QStringLiteral("Corlane"));
    setWindowTitle(qt(globals.GNAME.clip()) + QStringLiteral(" - ") + qt(globals.COMPANYNAME.clip()));
    buildMenus();
    buildParticulars();
    // The menus have to exist before their width can be measured. 720 is the least starting width:
    // a wider menu bar widens the window, a narrower one changes nothing.
    resize(std::max(720, menusWidth()), 420);
}

int MainWindow::menusWidth()
{
    // As the menu bar lays out its titles: each one's text in the style's item, the spacing
    // between items, the bar's own margins and frame.
    QMenuBar& bar = *menuBar();
    const QStyle& style = *bar.style();
    const QFontMetrics metrics(bar.font());
    const int spacing = style.pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &bar);
    int width = 2 * (style.pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &bar) +
                     style.pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar));
    for (QAction* action : bar.actions()) {
        QStyleOptionMenuItem option;
        option.initFrom(&bar);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = action->text();
        // TextShowMnemonic keeps the ampersand of a title such as "&File" from being measured as a
        // character of its own.
        const QSize text = style.itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, action->text()).size();
        width += style.sizeFromContents(QStyle::CT_MenuBarItem, &option, text, &bar).width() + spacing;
    }
    return width;
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, [this] { requestQuit_(); });

    // The host's own procedures stand in its Help menu, not among the library's. A procedure
    // that takes arguments (a field editor) is called by forms and reports, never from a menu.
    const fw::ProcedureRegistry& registry = program_.registry();
    for (fw::ProcedureFamily family : fw::procedureFamilies()) {
        QMenu* menu = nullptr;
        for (const fw::ProcedureEntry* entry : registry.entries(family)) {
            if (entry->name == AboutCorlaneName || entry->takesArguments())
                continue;
            // The menu is made at the first entry that gets this far, so a family whose entries
            // are all skipped leaves no empty menu in the bar.
            if (menu == nullptr)
                menu = menuBar()->addMenu(qt(fw::familyTitle(family)));
            QAction* action = menu->addAction(qt(entry->title));
            action->setObjectName(qt(entry->name));
            connect(action, &QAction::triggered, this, [this, name = entry->name] { start(name); });
        }
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* about = help->addAction(QStringLiteral("&About Corlane"));
    about->setObjectName(qt(AboutCorlaneName));
    connect(about, &QAction::triggered, this, [this] { start(std::string(AboutCorlaneName)); });
}

void MainWindow::buildParticulars()
{
    const data::Globals& globals = program_.globals();
    // The window owns this widget and the widget its labels, so nothing is deleted here. The texts
    // are taken once and do not follow later changes of the globals.
    auto* particulars = new QWidget(this);
    auto* layout = new QFormLayout(particulars);
    layout->addRow(QStringLiteral("Company:"), new QLabel(qt(globals.COMPANYNAME.clip()), particulars));
    layout->addRow(QStringLiteral("Data folder:"), new QLabel(qt(globals.DATAPATH.clip()), particulars));
    layout->addRow(QStringLiteral("Fiscal period:"), new QLabel(qt(globals.CURRENTFPLABEL.clip()), particulars));
    layout->addRow(QStringLiteral("User:"), new QLabel(qt(globals.USERID.clip()), particulars));
    setCentralWidget(particulars);
}

void MainWindow::start(const std::string& name)
{
    // The rights check and the backup offer are covered too. The ProcedureFailed handler stands
    // first, so that a failure the user has already been told of brings no second message.
    try {
        // An empty refusal lets the user go on. The check comes first, so that a refused user is
        // offered no backup and the globals are not prepared for a call that will not happen.
        if (const std::string refusal = rightsRefusal(program_.session(), name); !refusal.empty()) {
            Message refused;
            refused.caption = "Insufficient Access";
            refused.text = refusal;
            refused.icon = MessageIcon::Exclamation;
            program_.session().context().messages().ask(refused);
            return;
        }
        // A posting entry first offers a backup, while the user has not switched the offer off.
        offerBackupBeforePosting(program_, name);
        prepareMenuCall(program_.globals(), name);
        // False means that no procedure has the name, which leads to the message below.
        if (program_.call(name))
            return;
        Message unknown;
        unknown.caption = "Corlane";
        unknown.text = "There is no procedure named " + name + ".";
        unknown.icon = MessageIcon::Exclamation;
        program_.session().context().messages().ask(unknown);
    } catch (const fw::ProcedureFailed&) {
        // The procedure has told the user why already.
    } catch (const std::exception& failure) {
        // Nothing may escape into Qt's event loop: the user hears of it and carries on.
        Message stopped;
        stopped.caption = "Corlane";
        stopped.text = name + " stopped:|" + failure.what();
        stopped.icon = MessageIcon::Exclamation;
        program_.session().context().messages().ask(stopped);
    }
}

// Ignoring the event keeps the window open, which Qt would otherwise close at once; the quit
// request then takes the same way as the Exit action.
void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    requestQuit_();
}

} // namespace corlane::host
