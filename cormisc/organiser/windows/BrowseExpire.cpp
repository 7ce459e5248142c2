/*
 * Shows the EXPIRE table in a list with Add, Change and Delete, and hands the editing of a row to
 * UpdateExpire. The constructor builds the controls and then the browse that drives them; init
 * opens the table and its relations, and open then fills the list, so a table that cannot be
 * opened stops the window before the list reads from it. The column helper is started and stopped
 * along with the window's own helpers.
 */
#include "cormisc/organiser/windows/UpdateExpire.h"

#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/EXPIRE.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/BrowseClass.h"
#include "framework/KeyCodes.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace corlane::cormisc {

namespace {

constexpr int ExpireListInsertKey = 45;

class BrowseExpireWindow : public CormiscWindow {
public:
    BrowseExpireWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "BrowseExpire")
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Expirations"));
        list_ = new QTableView(&frame);
        setEquate(*list_, "?Browse:1");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?Insert", "&Add", "", ""));
        buttons->addWidget(makeButton(frame, "?Change", "&Change", "", ""));
        buttons->addWidget(makeButton(frame, "?Delete", "&Delete", "", ""));
        buttons->addStretch(1);
        QPushButton* close = makeButton(frame, "?Close", "Close", "", "");
        close->setDefault(true);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(420, 320);
        keys().addException("?Browse:1");

        browse_ = std::make_unique<fw::BrowseClass>(*this, *list_, data::EXPIRE::def());
        // These names must match the equates given to the buttons above, since the browse finds
        // its controls by them; the fourth place stays blank because the window has no such
        // button.
        browse_->setControls({"?Insert", "?Change", "?Delete", ""});
        browse_->addSortOrder(data::EXPIRE::KeyExpireID);
        browse_->addColumn("EXP:Document", "88L(2)|M~Document~@s20@");
        browse_->addColumn("EXP:EffectiveDate", "53R(2)|M~Effective Date~@d1b@");
        browse_->addColumn("EXP:ExpireDate", "32R(2)|M~Expire Date~@d1b@");
        browse_->setUpdateProcedure([this] { UpdateExpire(this->session(), this->environment()); });

        setOkControl({});
        setCancelControl({});
        onAccepted("?Close", [this] {
            // A window opened only for viewing reports a cancelled request, any other a completed
            // one.
            this->close(request() == data::ViewRecord ? data::RequestCancelled : data::RequestCompleted);
        });
        // Both keys press the button instead of calling the form, so keyboard and mouse take the
        // same path into the browse.
        onAlertKey(ExpireListInsertKey, [this] { press("?Insert"); });
        onAlertKey(fw::AltKeyCode + fw::letterKeyCode('I'), [this] { press("?Insert"); });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        data::RelationManager relations(session(), data::EXPIRE::def());
        // The failure is reported here; the level returned only tells the caller not to go on.
        if (const int code = relations.open(); code != 0) {
            session().errorHandler().tableError(data::EXPIRE::def(), code, "Opening", session().errorText());
            return fw::Level::Notify;
        }
        return fw::Level::Benign;
    }

    void open() override
    {
        // The base opens the window before the browse fills its list.
        WindowBase::open();
        browse_->open();
    }

    void startHelpers() override
    {
        CormiscWindow::startHelpers();
        // Started after the base's helpers and, in stopHelpers, ended before them.
        columns_.init();
        columns_.addList(*list_);
    }

    void stopHelpers() override
    {
        columns_.kill();
        CormiscWindow::stopHelpers();
    }

private:
    QTableView* list_ = nullptr;
    std::unique_ptr<fw::BrowseClass> browse_;
    ColumnAutoSizeClass columns_;
};

} // namespace

void BrowseExpire(data::Session& session, fw::WindowEnvironment& environment)
{
    BrowseExpireWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
