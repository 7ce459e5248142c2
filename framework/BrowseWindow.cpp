/*
 * Builds a window around a table view and hands the view to a BrowseClass, which runs the list
 * while this window supplies the buttons, the layout and the closing answer. The constructor
 * creates and names the controls before it creates the BrowseClass; open then opens the base
 * window and the list, in that order. After an accepted control the list is asked to reset itself
 * if something changed, unless the window is closing.
 */
#include "framework/BrowseWindow.h"

#include "cordata/Globals.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace corlane::fw {

namespace {

QPushButton* makeButton(QWidget& parent, const std::string& equate, const std::string& text)
{
    auto* button = new QPushButton(QString::fromStdString(text), &parent);
    // Qt makes buttons in a dialog auto-default, so a focused one would take Enter from the
    // default button; turning that off leaves Enter to the button chosen with setDefault.
    button->setAutoDefault(false);
    WindowBase::setEquate(*button, equate);
    return button;
}

} // namespace

BrowseWindow::BrowseWindow(data::Session& session, WindowEnvironment& environment, std::string procedureName,
                           const data::TableDef& table)
    : WindowBase(session, environment, std::move(procedureName))
{
    QDialog& frame = window();
    list_ = new QTableView(&frame);
    setEquate(*list_, "?Browse:1");
    recordCount_ = new QLabel(&frame);
    setEquate(*recordCount_, "?RecordCount");

    buttons_ = new QHBoxLayout;
    for (const auto& [equate, text] : {std::pair<std::string, std::string>{"?Select", "&Select"},
                                       {"?Insert", "&Insert"},
                                       {"?Change", "&Change"},
                                       {"?Delete", "&Delete"}})
        buttons_->addWidget(makeButton(frame, equate, text));
    buttons_->addStretch();
    close_ = makeButton(frame, "?Close", "&Close");
    close_->setDefault(true); // F10 presses it
    buttons_->addWidget(close_);

    auto* layout = new QVBoxLayout(&frame);
    layout->addWidget(list_, 1);
    layout->addWidget(recordCount_);
    layout->addLayout(buttons_);
    frame.resize(560, 400);

    // The list's own answers: no OK or Cancel control of the window base's.
    setOkControl({});
    setCancelControl({});
    browse_ = std::make_unique<BrowseClass>(*this, *list_, table);
    browse_->setRecordCountControl(*recordCount_);
    onAccepted("?Close", [this] {
        const bool answersCancelled = request() == data::SelectRecord || request() == data::ViewRecord;
        close(answersCancelled ? data::RequestCancelled : data::RequestCompleted);
    });
}

BrowseWindow::~BrowseWindow() = default;

void BrowseWindow::setTitle(const std::string& title)
{
    window().setWindowTitle(QString::fromStdString(title));
}

void BrowseWindow::setUpdateProcedure(ProcedureCall form)
{
    // An empty form is passed on as empty, since the wrapping lambda below would look callable and
    // throw when run.
    if (!form) {
        browse_->setUpdateProcedure({});
        return;
    }
    browse_->setUpdateProcedure([this, form = std::move(form)] { form(session(), environment()); });
}

QPushButton& BrowseWindow::addButton(const std::string& equate, const std::string& text)
{
    QPushButton* button = makeButton(window(), equate, text);
    // The slot before Close holds the stretch, so the new button goes in at the stretch's index:
    // with the four standard buttons at 0 to 3 and the stretch at 4, the first added goes to 4 and
    // the next to 5, in the order added.
    buttons_->insertWidget(buttons_->indexOf(close_) - 1, button);
    return *button;
}

void BrowseWindow::open()
{
    WindowBase::open();
    browse_->open();
    // Opened for select, Select is the button Enter and F10 press.
    if (request() == data::SelectRecord) {
        if (auto* select = control<QPushButton>("?Select"); select != nullptr) {
            close_->setDefault(false);
            select->setDefault(true);
        }
    }
    list_->setFocus(Qt::OtherFocusReason);
}

Level BrowseWindow::takeAccepted(QWidget& control)
{
    const Level level = WindowBase::takeAccepted(control);
    // What the user changed may be a value the list is read by.
    if (!closing())
        browse_->resetIfChanged();
    return level;
}

} // namespace corlane::fw
