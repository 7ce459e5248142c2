// FixINPurch, "Update the INPurch File": one purchase layer of a serialized item, opened by
// FixInSerial to change (its item, location, area and serial number) or to delete (the question
// alone, without the form). OK with a blank serial number keeps the form open on the entry; a
// serial number already on file links the layer to that row, a new one adds a row. A save that
// fails keeps the old link and the form open. Item ID, location and area keep a field history:
// the history key recalls what they held when a layer was last saved on this session.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/SerialNumberFix.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "framework/FieldHistory.h"
#include "framework/core/ErrorClass.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace fix_in_purch_detail {

// A delete asks the framework's question first; the layer goes in a transaction of its own.
bool deletePurchaseLayerAsked(data::Session& session, const OpenPurchaseLayer& layer)
{
    Message question;
    question.text = "Are you sure you wish to delete the|highlighted record?";
    question.caption = "Confirm Delete";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    question.defaultButton = 1;
    question.escapeButton = 2;
    return session.context().messages().ask(question) == 1 && deletePurchaseLayer(session, layer.purchaseId);
}

class FixINPurchWindow : public CormiscWindow {
public:
    FixINPurchWindow(data::Session& session, fw::WindowEnvironment& environment, const OpenPurchaseLayer& layer,
                     int request)
        : CormiscWindow(session, environment, FixINPurchName), layer_(layer), request_(request)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        buildWindow();
        // Type-ahead from the serial numbers entered before.
        serialAutoFill_ = std::make_unique<AutoEntryField>(*this, *serialNo_, FixINPurchName);
        for (const char* equate : {"?INPU:ItemID", "?INPU:CurrentLocation", "?INPU:CurrentBin"})
            history_.add(equate);
        onAccepted("?OK", [this] { accept(); });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
    }

protected:
    void kill() override
    {
        popup_.kill();
        CormiscWindow::kill();
    }

    void open() override
    {
        itemId_->setText(QString::fromStdString(layer_.itemId));
        location_->setText(QString::fromStdString(layer_.location));
        area_->setText(QString::fromStdString(layer_.area));
        serialNo_->setText(QString::fromStdString(serialNumberOf(session(), layer_.serialId)));
        const bool viewing = request_ != data::ChangeRecord;
        for (QLineEdit* entry : {itemId_, location_, area_, serialNo_})
            entry->setReadOnly(viewing);
        window().setWindowTitle(request_ == data::ChangeRecord ? QStringLiteral("Changing a Serial Number")
                                                                 : QStringLiteral("View Record"));
    }

private:
    void accept()
    {
        if (request_ != data::ChangeRecord) {
            close(data::RequestCancelled);
            return;
        }
        const std::string serialNo = serialNo_->text().toStdString();
        if (clip(serialNo).empty()) {
            serialNo_->setFocus();
            return;
        }
        const PurchaseLayerChange change{layer_.purchaseId, itemId_->text().toStdString(),
                                         location_->text().toStdString(), area_->text().toStdString(), serialNo};
        if (savePurchaseLayer(session(), change) != SerialChangeOutcome::Saved)
            return;
        serialAutoFill_->remember();
        history_.save();
        close(data::RequestCompleted);
    }

    QLineEdit* entry(QDialog& frame, const char* equate, int width)
    {
        auto* line = new QLineEdit(&frame);
        setEquate(*line, equate);
        line->setMaxLength(width);
        return line;
    }

    void buildWindow()
    {
        QDialog& frame = window();
        itemId_ = entry(frame, "?INPU:ItemID", 25);
        location_ = entry(frame, "?INPU:CurrentLocation", 10);
        area_ = entry(frame, "?INPU:CurrentBin", 10);
        serialNo_ = entry(frame, "?LOC:SerialNumber", 40);
        auto* grid = new QGridLayout;
        grid->addWidget(new QLabel(QStringLiteral("Item ID:"), &frame), 0, 0);
        grid->addWidget(itemId_, 0, 1, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Current Location:"), &frame), 1, 0);
        grid->addWidget(location_, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Current Area:"), &frame), 1, 2);
        grid->addWidget(area_, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Serial Number"), &frame), 2, 0);
        grid->addWidget(serialNo_, 2, 1, 1, 3);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?OK", "OK", "", ""));
        buttons->addWidget(makeButton(frame, "?CANCEL", "Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        frame.resize(480, 160);
    }

    const OpenPurchaseLayer& layer_;
    int request_;
    QLineEdit* itemId_ = nullptr;
    QLineEdit* location_ = nullptr;
    QLineEdit* area_ = nullptr;
    QLineEdit* serialNo_ = nullptr;
    std::unique_ptr<AutoEntryField> serialAutoFill_;
    fw::FieldHistory history_{*this};
    ClipboardPopupAlert popup_{*this}; // the entries' copy, cut and paste menu
};

} // namespace fix_in_purch_detail

int FixINPurch(data::Session& session, fw::WindowEnvironment& environment, const OpenPurchaseLayer& layer,
               int request)
{
    if (request == data::InsertRecord) {
        Message refused;
        refused.text = "Insert is not allowed here.";
        refused.caption = "Update the INPurch File";
        refused.icon = MessageIcon::Exclamation;
        session.context().messages().ask(refused);
        return data::RequestCancelled;
    }
    if (request == data::DeleteRecord) {
        const int response = fix_in_purch_detail::deletePurchaseLayerAsked(session, layer) ? data::RequestCompleted
                                                                                           : data::RequestCancelled;
        session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
        return response;
    }
    fix_in_purch_detail::FixINPurchWindow window(session, environment, layer, request);
    const int response = window.run();
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    return response;
}

} // namespace corlane::cormisc
