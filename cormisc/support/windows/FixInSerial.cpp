// FixInSerial, "Serial Number Fix Program": the serialized items and, for the item selected,
// its purchase layers not yet reconciled with their location, area and serial number. Change
// and Delete open FixINPurch on the layer selected; the list is read again afterwards.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/support/SerialNumberFix.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "cormisc/utilities/logtools/RestoreRight.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace fix_in_serial_detail {

// Both lists come from here with the same rules: cells can't be typed into and one whole row is
// selected at a time, so currentRow() is enough to find the record behind it. The frame is the
// parent and owns the table.
QTableWidget* serialFixList(QDialog& frame, const QStringList& headers)
{
    auto* list = new QTableWidget(0, static_cast<int>(headers.size()), &frame);
    list->setHorizontalHeaderLabels(headers);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setStretchLastSection(true);
    list->setToolTip(QStringLiteral("Browsing Records"));
    return list;
}

// The row must already exist, so callers run setRowCount first. Cells go in from column 0 on, in
// the order of the headers given to serialFixList; the table takes ownership of the new items and
// deletes those they replace.
void setSerialFixRow(QTableWidget& list, int row, const std::vector<std::string>& cells)
{
    for (int column = 0; column < static_cast<int>(cells.size()); ++column)
        list.setItem(row, column, new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(column)])));
}

// items_ and layers_ run parallel to the two lists: row n of a list is element n of its vector.
// Selecting an item reloads layers_, and openLayer hands the selected element on, so neither list
// may be sorted or filled apart from its vector.
class FixInSerialWindow : public CormiscWindow {
public:
    FixInSerialWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, FixInSerialName)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        // Creates the controls before the handlers below are attached to them by name.
        buildWindow();
        onAccepted("?CHANGE", [this] { openLayer(data::ChangeRecord); });
        onAccepted("?DELETE", [this] { openLayer(data::DeleteRecord); });
        onAccepted("?CLOSE", [this] { close(data::RequestCompleted); });
    }

protected:
    void open() override
    {
        // Items are read here and not again while the window runs, so an item stays listed even
        // after its last open layer has gone.
        items_ = serializedItems(session());
        itemList_->setRowCount(static_cast<int>(items_.size()));
        for (int row = 0; row < static_cast<int>(items_.size()); ++row) {
            const SerializedItem& item = items_[static_cast<std::size_t>(row)];
            setSerialFixRow(*itemList_, row, {item.itemId, item.description});
        }
        itemList_->resizeColumnToContents(0);
        if (!items_.empty())
            itemList_->selectRow(0);
        // Called directly because an empty item list selects nothing and so sends no selection
        // signal; the buttons still have to be disabled then.
        showLayers();
    }

private:
    void showLayers()
    {
        // With no current item the layer list is emptied rather than left showing the layers of an
        // earlier item.
        const int row = itemList_->currentRow();
        layers_ = row < 0 || row >= static_cast<int>(items_.size())
                      ? std::vector<OpenPurchaseLayer>{}
                      : openPurchaseLayers(session(), items_[static_cast<std::size_t>(row)].itemId);
        layerList_->setRowCount(static_cast<int>(layers_.size()));
        for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
            const OpenPurchaseLayer& shown = layers_[static_cast<std::size_t>(layer)];
            setSerialFixRow(*layerList_, layer, {shown.location, shown.area, shown.serialNo});
        }
        if (!layers_.empty())
            layerList_->selectRow(0);
        // Both buttons need a layer to work on. An item with none disables them, and selecting an
        // item with at least one enables them again.
        control("?CHANGE")->setEnabled(!layers_.empty());
        control("?DELETE")->setEnabled(!layers_.empty());
    }

    void openLayer(int request)
    {
        const int row = layerList_->currentRow();
        if (row < 0 || row >= static_cast<int>(layers_.size()))
            return;
        // A copy, not a reference: showLayers replaces the whole of layers_, and the layer passed
        // on must not depend on that vector.
        const OpenPurchaseLayer layer = layers_[static_cast<std::size_t>(row)];
        FixINPurch(session(), environment(), layer, request);
        // Runs whatever FixINPurch did, since its result is not looked at. The selection returns
        // to the first remaining layer.
        showLayers();
    }

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Serial Number Fix Program"));
        itemList_ = serialFixList(frame, {QStringLiteral("Item ID"), QStringLiteral("Description")});
        setEquate(*itemList_, "?LIST");
        layerList_ = serialFixList(frame, {QStringLiteral("Location"), QStringLiteral("Area"),
                                          QStringLiteral("Serial Number")});
        setEquate(*layerList_, "?LIST:2");
        // Connected while the list is still empty. selectRow in open() triggers it too, by which
        // time items_ is filled and the buttons exist.
        QObject::connect(itemList_, &QTableWidget::itemSelectionChanged, itemList_, [this] { showLayers(); });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CHANGE", "&Change", "", ""));
        buttons->addWidget(makeButton(frame, "?DELETE", "&Delete", "", ""));
        buttons->addWidget(makeButton(frame, "?CLOSE", "&Close", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(itemList_, 1);
        layout->addWidget(layerList_, 1);
        layout->addLayout(buttons);
        frame.resize(620, 460);
    }

    QTableWidget* itemList_ = nullptr;
    QTableWidget* layerList_ = nullptr;
    std::vector<SerializedItem> items_;
    std::vector<OpenPurchaseLayer> layers_;
};

} // namespace fix_in_serial_detail

// The right is checked before the window is built, so a refused user causes no reading of items
// and gets RequestCancelled back.
int FixInSerial(data::Session& session, fw::WindowEnvironment& environment)
{
    if (!userMayRestore(session, "Serial Number Fix Program"))
        return data::RequestCancelled;
    fix_in_serial_detail::FixInSerialWindow window(session, environment);
    return window.run();
}

} // namespace corlane::cormisc
