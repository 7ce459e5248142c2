/*
 * Shows the stored signer records, the IMAGES rows of the signature type, and lets the user pick,
 * add, change or delete one. The constructor builds the controls and the browse, init opens the
 * table before open fills the list, and the button handlers then work on the current row. Adding
 * and changing go through UpdateSignatures, while deleting is done here because the picture has to
 * go with the row. The IMAGES record buffer is the shared state: a handler loads the current row
 * into it with fetchCurrent before acting on it.
 */
#include "cormisc/organiser/windows/UpdateSignatures.h"

#include "cordata/Predicate.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/SignatureRules.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseClass.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace corlane::cormisc {

namespace {

// The Qt widgets belong to the dialog they are parented to, so the raw pointers here are never
// deleted. browse_ keeps working on list_ and is a member, so it is destroyed before the base
// class.
class BrowseSignaturesWindow : public CormiscWindow {
public:
    BrowseSignaturesWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, "BrowseSignatures"), registry_(registry)
    {
        buildControls();
        buildList();
        window().setWindowTitle(QStringLiteral("Signatures"));
        setIconImage(window(), "pr.ico");
        setKeepPlacement(fw::KeepPlacement::Never);
        // No control is named as OK or Cancel, because the answer depends on the request and is
        // given by the handlers below.
        setOkControl({});
        setCancelControl({});
        // When the list was opened to select, completed means that a signature was chosen, so
        // Close has to answer cancelled. A list opened for view answers the same way, and other
        // requests answer completed.
        onAccepted("?Close", [this] {
            this->close(request() == data::SelectRecord || request() == data::ViewRecord ? data::RequestCancelled
                                                                                          : data::RequestCompleted);
        });
        // fetchCurrent loads the chosen row into the IMAGES buffer before the window closes. With
        // no current row it fails and the window stays open.
        onAccepted("?Select", [this] {
            if (browse_->fetchCurrent())
                this->close(data::RequestCompleted);
        });
        onAccepted("?Delete", [this] { deleteSignature(); });
        onAccepted("?Help", [this] { openHelp(); });
    }

protected:
    fw::Level init() override
    {
        // A level other than Benign is handed back unchanged, before the table is touched.
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        // Select is shown only to a caller that asked for a record.
        control("?Select")->setVisible(request() == data::SelectRecord);
        data::RelationManager relations(session(), data::IMAGES::def());
        if (const int code = relations.open(); code != 0) {
            session().errorHandler().tableError(data::IMAGES::def(), code, "Opening", session().errorText());
            return fw::Level::Notify;
        }
        return fw::Level::Benign;
    }

    void open() override
    {
        WindowBase::open();
        browse_->open();
    }

    void startHelpers() override
    {
        CormiscWindow::startHelpers();
        columns_.init();
        columns_.addList(*list_);
    }

    void stopHelpers() override
    {
        // Taken down in the reverse of startHelpers: the column sizing first, then the base
        // helpers.
        columns_.kill();
        CormiscWindow::stopHelpers();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        list_ = new QTableView(&frame);
        setEquate(*list_, "?Browse:1");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?Select", "&Select", "", ""));
        buttons->addWidget(makeButton(frame, "?Insert", "&Add", "", ""));
        buttons->addWidget(makeButton(frame, "?Change", "&Change", "", ""));
        buttons->addWidget(makeButton(frame, "?Delete", "&Delete", "", ""));
        buttons->addStretch(1);
        QPushButton* closeButton = makeButton(frame, "?Close", "&Close", "", "");
        closeButton->setDefault(true);
        buttons->addWidget(closeButton);
        buttons->addWidget(makeButton(frame, "?Help", "&Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(420, 300);
        // Leaves Enter and the arrow keys to the list, so that the window's own key handling does
        // not take them.
        keys().addException("?Browse:1");
    }

    void buildList()
    {
        using namespace data::filter;
        const data::TableDef& images = data::IMAGES::def();
        browse_ = std::make_unique<fw::BrowseClass>(*this, *list_, images);
        // ?Delete is absent from these controls because deleteSignature handles it, together with
        // the picture.
        browse_->setControls({"?Insert", "?Change", "", "?Select"});
        browse_->addSortOrder(data::IMAGES::KeyTypeNumericID);
        // IMAGES holds other types too, so the list is narrowed to signatures.
        browse_->setFilter(field(images, data::IMAGES::F::Type) == std::string(SignatureType));
        browse_->addColumn("IMG:Caption", "200L(2)|M~Signer Name~@s50@");
        browse_->setUpdateProcedure([this] { UpdateSignatures(this->session(), this->environment(), registry_); });
    }

    // Asked here; the row goes first, then its stored picture, so that a failed delete leaves
    // the row with its picture.
    void deleteSignature()
    {
        // A list opened for view deletes nothing, and without a current row there is no record in
        // the buffer to delete.
        if (request() == data::ViewRecord || !browse_->fetchCurrent())
            return;
        Message question;
        question.caption = "Confirm Delete";
        question.text = "Are you sure you wish to delete the|highlighted record?";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // The answer is the button's position counted from 1, so anything but Yes leaves the row
        // alone.
        if (session().context().messages().ask(question) != 1)
            return;
        data::Table<data::IMAGES>& images = session().access<data::IMAGES>();
        if (images.remove() != 0)
            return;
        // The call gets only the session, so the deleted row's record must still be in the IMAGES
        // buffer. The list is therefore re-read after it, not before.
        removeImageFile(session());
        browse_->resetFromView();
    }

    // Held by reference for UpdateSignatures, so the registry must outlive the window.
    // BrowseSignatures ensures this by running the window within its own call.
    const fw::ProcedureRegistry& registry_;
    QTableView* list_ = nullptr;
    std::unique_ptr<fw::BrowseClass> browse_;
    ColumnAutoSizeClass columns_;
};

} // namespace

void BrowseSignatures(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    BrowseSignaturesWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
