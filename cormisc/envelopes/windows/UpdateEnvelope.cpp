/*
 * Edits one envelope format in a form over the current APLIMITS row, with a live sketch of the
 * envelope and of its place on the sheet. init() copies the row into the controls, refresh()
 * redraws the sketch from the controls, and validate() copies them back when the form is saved.
 * The two fonts have no control and wait in members until then. A chosen logo takes another path:
 * selectLogo() writes it to the row and to the IMAGES table when it is picked. Printing waits
 * until run() has returned with a completed save.
 */
#include "cormisc/envelopes/windows/EnvelopeWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/envelopes/AddressBlock.h"
#include "cormisc/envelopes/EnvelopeFormat.h"
#include "cormisc/envelopes/EnvelopeSizes.h"
#include "cormisc/envelopes/ReturnAddress.h"
#include "cormisc/envelopes/windows/FormatFormParts.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/UpdateForm.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace corlane::cormisc {

namespace {

// The height a logo is cut down to before the logo size percentage is applied, so at 250% it can
// still be drawn 100 pixels high.
constexpr int LogoShownHeight = 40;
// The order is part of the stored data: index plus one is the position kept in the row. refresh()
// also relies on 1 to 3 being the left column and 4 to 6 the right one.
constexpr const char* EnvelopePositions[] = {"Top Left",  "Middle Left",  "Bottom Left",
                                             "Top Right", "Middle Right", "Bottom Right"};

// Turns CR LF line ends into single line feeds for display in a label; the text handed in is not
// changed.
QString qtText(const std::string& text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class UpdateEnvelopeWindow : public fw::UpdateForm {
public:
    UpdateEnvelopeWindow(data::Session& session, fw::WindowEnvironment& environment)
        : UpdateForm(session, environment, "UpdateEnvelope", data::APLIMITS::def())
    {
        buildControls();
        setTitles({"Inserting an Envelope", "Changing an Envelope", "Deleting an Envelope", "Viewing an Envelope"});
        setHelpTopic("UpdateEnvelope");
        // Ctrl+H in these fills them from the format saved last with this form.
        for (const char* equate : {"APL:ReportTitle", "?APL:COLORBARS", "?APL:ORIENTATION", "?APL:OVERPAYMENTS",
                                   "?APL:DUPLICATENUMBER"})
            addHistoryField(equate);
        onAccepted("?Help", [this] { openHelp(); });
        onAccepted("?PRINT", [this] { saveAndPrint(); });
        // The two font buttons share one method, which gets the member to edit by reference.
        onAccepted("?FONTRETURN", [this] { chooseFont(returnFont_); });
        onAccepted("?FONT", [this] { chooseFont(addressFont_); });
        onAccepted("?SELECTLOGO", [this] { selectLogo(); });
    }

    // Read by UpdateEnvelope after run() has returned; true alone does not mean that the row was
    // saved.
    bool printAfterSave() const { return printAfterSave_; }

protected:
    fw::Level init() override
    {
        // The base class goes first, and any level other than Benign ends the start before the row
        // is read into the controls.
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        takeWorkingValues();
        if (request() == data::ViewRecord) {
            // A viewed format keeps its sketch but loses the controls that would change it or
            // print it. The nudges are made read-only instead of disabled.
            for (const char* equate : {"?ENVELOPESIZE", "?FONTRETURN", "?FONT", "?SELECTLOGO", "?PRINT"})
                control(equate)->setEnabled(false);
            nudgeX_->setReadOnly(true);
            nudgeY_->setReadOnly(true);
        }
        // Comes after takeWorkingValues(), because loading the logo looks at the logo size
        // control. The final refresh() is needed since the redraws set off by the check boxes ran
        // before the logo was loaded.
        loadStoredLogo();
        refresh();
        return fw::Level::Benign;
    }

    // The working values back into the row, the nudges in thousandths; nudges the row cannot
    // hold are refused.
    bool validate() override
    {
        // All refusals come before the first setter below, so a refused save leaves the row's
        // format values as they were.
        if (!formatTitleGiven(session(), *control("APL:ReportTitle")))
            return false;
        const auto nudgeX = Decimal::parse(nudgeX_->text().toStdString());
        const auto nudgeY = Decimal::parse(nudgeY_->text().toStdString());
        // Each parse result is tested before it is dereferenced. The focus goes to the left/right
        // nudge unless that one is good: with 1.5 and 120 entered, the first passes and the cursor
        // lands in the second.
        if (!nudgeX || !nudgeY || !measureFits(*nudgeX) || !measureFits(*nudgeY)) {
            Message message;
            message.caption = "Nudge";
            message.text = "A nudge must lie between -99.999 and 99.999 inches.";
            message.icon = MessageIcon::Exclamation;
            message.buttons = "&OK";
            session().context().messages().ask(message);
            (nudgeX && measureFits(*nudgeX) ? nudgeY_ : nudgeX_)->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // The format object works on the live row, so the setters below change the record itself
        // and nothing has to be copied back at the end.
        EnvelopeFormat format(session().rec<data::APLIMITS>());
        // With no row selected the item is null and the stored size stays. This is what keeps a
        // size that the table does not list.
        if (const QTableWidgetItem* size = sizes_->item(sizes_->currentRow(), 0))
            format.setEnvelopeSize(size->text().toStdString());
        format.setIncludeReturn(includeReturn_->isChecked());
        format.setIncludeLogo(includeLogo_->isChecked());
        format.setIncludeContact(includeContact_->isChecked());
        format.setLastNameFirst(lastNameFirst_->isChecked());
        format.setLogoSize(logoSize_->value());
        // Nudges are typed in inches and stored as whole thousandths, so 1.25 becomes 1250.
        format.setMeasureX(inchesToThousandths(*nudgeX));
        format.setMeasureY(inchesToThousandths(*nudgeY));
        // Combo indexes start at 0 and stored positions at 1, so "Top Right" at index 3 is stored
        // as "4". takeWorkingValues() does the reverse.
        format.setOrientation(std::to_string(position_->currentIndex() + 1));
        format.setForcePaperSize(forcePaper_->isChecked());
        format.setCapitals(capitals_->isChecked());
        // The fonts come from the members that the font dialog edits, so a font change reaches the
        // row only here.
        format.setReturnFont(returnFont_);
        format.setAddressFont(addressFont_);
        session().rec<data::APLIMITS>().ModifyDate = session().context().today();
        return true;
    }

private:
    // Creates the widgets and connects them to refresh(). That method reads nearly all of them, so
    // no connected signal may fire until the last one exists; this decides the order of filling
    // and connecting below.
    void buildControls()
    {
        QDialog& frame = window();
        auto* title = new QLineEdit(&frame);
        setEquate(*title, "APL:ReportTitle");
        title->setMaxLength(40);
        // The table has exactly one row per known size, and the loop below fills the rows in the
        // same order. Column 0 holds the name that is compared with the row and stored in it.
        sizes_ = new QTableWidget(static_cast<int>(envelopeSizes().size()), 3, &frame);
        setEquate(*sizes_, "?ENVELOPESIZE");
        sizes_->setHorizontalHeaderLabels({QStringLiteral("Number"), QStringLiteral("Width"), QStringLiteral("Height")});
        sizes_->verticalHeader()->hide();
        sizes_->setSelectionBehavior(QAbstractItemView::SelectRows);
        sizes_->setSelectionMode(QAbstractItemView::SingleSelection);
        sizes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        int row = 0;
        for (const EnvelopeSize& size : envelopeSizes()) {
            // The name is converted by its explicit length, so the conversion does not depend on a
            // terminating null.
            sizes_->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(size.name.data(), static_cast<int>(size.name.size()))));
            sizes_->setItem(row, 1, new QTableWidgetItem(formatInches(size.shownWidth)));
            sizes_->setItem(row, 2, new QTableWidgetItem(formatInches(size.shownHeight)));
            ++row;
        }
        sizes_->setFixedHeight(170);

        picture_ = new QFrame(&frame);
        setEquate(*picture_, "?ENVELOPEPICTURE");
        picture_->setFrameShape(QFrame::Box);
        picture_->setFixedSize(300, 140);
        // The logo and the two address labels are children of the picture without a layout. Their
        // place and size are therefore set by hand, here and in refresh().
        logo_ = new QLabel(picture_);
        setEquate(*logo_, "?IMAGE1");
        // The label stretches the pixmap to its own size, so refresh() scales the logo by resizing
        // the label and can keep the loaded picture at full size.
        logo_->setScaledContents(true);
        logo_->move(5, 5);
        returnAddress_ = new QLabel(picture_);
        setEquate(*returnAddress_, "?ENVELOPERETURNADDRESS");
        address_ = new QLabel(picture_);
        setEquate(*address_, "?ENVELOPEADDRESS");
        address_->move(120, 65);

        auto check = [&](const char* equate, const char* text) {
            auto* box = new QCheckBox(QString::fromUtf8(text), &frame);
            setEquate(*box, equate);
            // toggled also fires when code changes the state, so filling the form from the row
            // redraws the sketch as well.
            QObject::connect(box, &QCheckBox::toggled, box, [this] { refresh(); });
            return box;
        };
        auto* returnGroup = new QGroupBox(QStringLiteral("Return Address"), &frame);
        auto* returnLayout = new QVBoxLayout(returnGroup);
        includeReturn_ = check("?INCLUDERETURN", "Include Return Address");
        includeLogo_ = check("?INCLUDELOGO", "Include Logo");
        logoSize_ = new QSpinBox(&frame);
        setEquate(*logoSize_, "?IMAGESIZE");
        // Setting the range lifts the initial value 0 to 50, which emits valueChanged. The
        // connection is made afterwards, because refresh() would run at that moment with widgets
        // that are still null.
        logoSize_->setRange(50, 250);
        logoSize_->setSuffix(QStringLiteral("%"));
        QObject::connect(logoSize_, &QSpinBox::valueChanged, logoSize_, [this] { refresh(); });
        logoSizePrompt_ = new QLabel(QStringLiteral("Logo Size"), &frame);
        returnLayout->addWidget(includeReturn_);
        returnLayout->addWidget(makeButton(frame, "?FONTRETURN", "Return Address Font...", "", ""));
        returnLayout->addWidget(includeLogo_);
        returnLayout->addWidget(makeButton(frame, "?SELECTLOGO", "Select Logo File...", "", ""));
        auto* sizeRow = new QHBoxLayout;
        sizeRow->addWidget(logoSizePrompt_);
        sizeRow->addWidget(logoSize_);
        returnLayout->addLayout(sizeRow);

        auto* mainGroup = new QGroupBox(QStringLiteral("Main Address"), &frame);
        auto* mainLayout = new QFormLayout(mainGroup);
        includeContact_ = check("?INCLUDECONTACT", "Include Contact Name (where available)");
        lastNameFirst_ = check("?APL:COLORBARS", "Last Name First (employees)");
        mainLayout->addRow(includeContact_);
        mainLayout->addRow(lastNameFirst_);
        mainLayout->addRow(makeButton(frame, "?FONT", "Address Font...", "", ""));
        nudgeX_ = new QLineEdit(&frame);
        setEquate(*nudgeX_, "?LOC:XNUDGE");
        nudgeY_ = new QLineEdit(&frame);
        setEquate(*nudgeY_, "?LOC:YNUDGE");
        mainLayout->addRow(QStringLiteral("Nudge Left/Right (in inches)"), nudgeX_);
        mainLayout->addRow(QStringLiteral("Nudge Up/Down (in inches)"), nudgeY_);

        position_ = new QComboBox(&frame);
        setEquate(*position_, "?APL:ORIENTATION");
        // Each position carries the value the row stores, "1" to "6".
        for (int index = 0; index < 6; ++index)
            position_->addItem(QString::fromUtf8(EnvelopePositions[index]), QString::number(index + 1));
        // Connected only after the six items are in. Adding the first one moves the index from -1
        // to 0, and that signal would call refresh() before the sheet and the last check boxes
        // exist.
        QObject::connect(position_, &QComboBox::currentIndexChanged, position_, [this] { refresh(); });
        positionPrompt_ = new QLabel(QStringLiteral("Printing Position"), &frame);
        sheet_ = new QFrame(&frame);
        setEquate(*sheet_, "?PAGEPANEL");
        sheet_->setFrameShape(QFrame::Box);
        // A 60 by 70 sheet around a 40 by 24 envelope leaves 20 pixels across and 46 down. The
        // offsets in refresh() are chosen to fit in that space, so change these sizes and those
        // offsets together.
        sheet_->setFixedSize(60, 70);
        envelopeBox_ = new QFrame(sheet_);
        setEquate(*envelopeBox_, "?ENVBOX");
        envelopeBox_->setFrameShape(QFrame::Box);
        envelopeBox_->setFixedSize(40, 24);
        forcePaper_ = check("?APL:OVERPAYMENTS", "Force Paper Size Match");
        capitals_ = check("?APL:DUPLICATENUMBER", "Print in ALL CAPS");

        auto* form = new QGridLayout;
        form->addWidget(new QLabel(QStringLiteral("Envelope Title"), &frame), 0, 0);
        form->addWidget(title, 0, 1, 1, 2);
        form->addWidget(new QLabel(QStringLiteral("Envelope Size"), &frame), 1, 0);
        form->addWidget(sizes_, 1, 1);
        form->addWidget(picture_, 1, 2);
        form->addWidget(returnGroup, 2, 1);
        form->addWidget(mainGroup, 2, 2);
        auto* feed = new QHBoxLayout;
        feed->addWidget(positionPrompt_);
        feed->addWidget(position_);
        feed->addWidget(sheet_);
        feed->addWidget(forcePaper_);
        feed->addWidget(capitals_);
        form->addLayout(feed, 3, 1, 1, 2);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?PRINT", "Save and &Print", "", ""));
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        buttons->addWidget(makeButton(frame, "?Help", "&Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form, 1);
        layout->addLayout(buttons);
        frame.resize(720, 520);
    }

    void takeWorkingValues()
    {
        const EnvelopeFormat format(session().rec<data::APLIMITS>());
        // The size is matched by its exact name. If none matches, no row is selected, and
        // validate() then leaves the stored size alone.
        for (int row = 0; row < sizes_->rowCount(); ++row)
            if (sizes_->item(row, 0)->text().toStdString() == format.envelopeSize())
                sizes_->selectRow(row);
        includeReturn_->setChecked(format.includeReturn());
        includeLogo_->setChecked(format.includeLogo());
        includeContact_->setChecked(format.includeContact());
        lastNameFirst_->setChecked(format.lastNameFirst());
        logoSize_->setValue(format.logoSize());
        nudgeX_->setText(QString::fromStdString((Decimal(format.measureX()) / Decimal(1000)).toString(2)));
        nudgeY_->setText(QString::fromStdString((Decimal(format.measureY()) / Decimal(1000)).toString(2)));
        // atoi gives 0 for text that is not a number. That and anything else outside 1 to 6, such
        // as "7", selects the first position, while "4" selects index 3.
        const int position = std::atoi(format.orientation().c_str());
        position_->setCurrentIndex(position >= 1 && position <= 6 ? position - 1 : 0);
        forcePaper_->setChecked(format.forcePaperSize());
        capitals_->setChecked(format.capitals());
        returnFont_ = format.returnFont();
        addressFont_ = format.addressFont();
    }

    // The stored logo of a format that has one, copied out of the attachments store.
    void loadStoredLogo()
    {
        const EnvelopeFormat format(session().rec<data::APLIMITS>());
        // A format without a logo file name needs no lookup; the picture stays null and refresh()
        // draws no logo.
        if (clip(format.logoFile()).empty())
            return;
        data::Table<data::IMAGES>& images = session().access<data::IMAGES>();
        if (images.tryOpen() != 0)
            return;
        // The fetch takes its key from the record buffer, so the buffer is cleared first and then
        // given the two key fields, the type and the format's id.
        images.clear();
        images.rec().Type = "Envelope";
        images.rec().NumericID = static_cast<std::int32_t>(format.limitId());
        if (images.tryFetch(data::IMAGES::KeyTypeNumericID) != 0)
            return;
        // On success the path of the extracted file is in the global PDFFILENAME. On failure the
        // picture stays null and the form opens without a logo.
        if (extractImageFile(session()) == 0)
            logoPicture_ = QPixmap(QString::fromStdString(session().globals().PDFFILENAME.str()));
        if (logoSize_->value() < 50 || logoSize_->value() > 250)
            logoSize_->setValue(100);
    }

    // Picks a logo file, notes its name in the row, and updates or adds the format's IMAGES record
    // before the file is stored. There is one record per format id under the type "Envelope",
    // which is why a fetch decides between update and insert.
    void selectLogo()
    {
        fw::FileDialogRequest request;
        request.title = "Choose a Logo File";
        request.masks = "Image Files|*.bmp;*.gif;*.jpg|All Files|*.*";
        // Serves as both the starting choice of the dialog and its result. On cancel the method
        // returns before the row or the IMAGES table is touched.
        std::string chosen = EnvelopeFormat(session().rec<data::APLIMITS>()).logoFile();
        if (!environment().dialogs().chooseFile(request, chosen))
            return;
        data::APLIMITS::Record& row = session().rec<data::APLIMITS>();
        EnvelopeFormat(row).setLogoFile(chosen);
        data::Table<data::IMAGES>& images = session().access<data::IMAGES>();
        if (images.tryOpen() != 0)
            return;
        images.clear();
        images.rec().Type = "Envelope";
        images.rec().NumericID = static_cast<std::int32_t>(row.LimitID);
        if (images.tryFetch(data::IMAGES::KeyTypeNumericID) == 0) {
            images.rec().Filename = chosen;
            images.tryUpdate();
        } else {
            // The failed fetch leaves key values in the buffer, so it is cleared for a new record.
            // The type and id have to be set again after that.
            images.clear();
            images.primeAutoInc();
            images.rec().Type = "Envelope";
            images.rec().NumericID = static_cast<std::int32_t>(row.LimitID);
            images.rec().Filename = chosen;
            images.rec().FileDate = session().context().today();
            images.rec().FileTime = session().context().clock();
            if (images.tryInsert() != 0) {
                Message message;
                message.text = session().errorText() + " Adding Images";
                message.icon = MessageIcon::Exclamation;
                message.buttons = "&OK";
                session().context().messages().ask(message);
            }
        }
        if (logoSize_->value() < 50 || logoSize_->value() > 250)
            logoSize_->setValue(100);
        storeImageFile(session());
        // The sketch is loaded straight from the chosen file, with no need to extract the stored
        // copy.
        logoPicture_ = QPixmap(QString::fromStdString(chosen));
        refresh();
    }

    // A cancelled dialog leaves the font as it was, so there is nothing to redraw.
    void chooseFont(FormatFont& font)
    {
        if (chooseFormatFont(environment(), font))
            refresh();
    }

    // The two texts, the logo and the envelope box as the working values say.
    void refresh()
    {
        // The working values are read from the controls, not from the row, so the sketch shows
        // changes that are not saved yet.
        const bool capitals = capitals_->isChecked();
        std::string returnText;
        if (includeReturn_->isChecked()) {
            data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
            systems.clear();
            // Each step runs only if the one before it succeeded: open, position, read the first
            // record. If any fails, the return address is simply empty.
            if (systems.tryOpen() == 0 && systems.setStored() == 0 && systems.next() == 0)
                returnText = buildReturnAddress(systems.rec());
        }
        returnAddress_->setText(qtText(capitals ? upper(returnText) : returnText));
        returnAddress_->setVisible(includeReturn_->isChecked());
        address_->setText(qtText(addressModelText(includeContact_->isChecked(), capitals)));
        // No layout manages these labels, so they must be resized after each change of text or
        // longer lines would be cut off.
        returnAddress_->adjustSize();
        address_->adjustSize();

        const bool logoShown = includeLogo_->isChecked();
        // The loop variable hides the control() method inside the body, but not in this list,
        // where control("?SELECTLOGO") still calls the method.
        for (QWidget* control : {static_cast<QWidget*>(logo_), control("?SELECTLOGO"),
                                 static_cast<QWidget*>(logoSize_), static_cast<QWidget*>(logoSizePrompt_)})
            control->setVisible(logoShown);
        int logoWidth = 0;
        if (logoShown && !logoPicture_.isNull()) {
            // Shrinks a tall logo first and then applies the percentage. A 200 by 80 picture
            // becomes 100 by 40, and at 150% is shown as 150 by 60. A picture no higher than 40 is
            // not enlarged by the first step.
            QSize size = logoPicture_.size();
            if (size.height() > LogoShownHeight)
                size = size.scaled(size.width(), LogoShownHeight, Qt::KeepAspectRatio);
            size *= logoSize_->value() / 100.0;
            logo_->setPixmap(logoPicture_);
            logo_->setFixedSize(size);
            logoWidth = size.width();
        }
        // The return address stands to the right of the logo: a logo 150 wide puts it at 178. With
        // the logo switched on but no picture loaded it stands at 28, and without a logo at 25.
        returnAddress_->move(logoShown ? logoWidth + 28 : 25, 5);

        // When the paper size is forced, the printing position and its sheet sketch are hidden.
        // The chosen position is still kept and saved.
        const bool forced = forcePaper_->isChecked();
        for (QWidget* control : {static_cast<QWidget*>(positionPrompt_), static_cast<QWidget*>(position_),
                                 static_cast<QWidget*>(sheet_)})
            control->setVisible(!forced);
        const int position = position_->currentIndex() + 1;
        // Splits the position into column and row: 5 is the right column and middle row, so the
        // box goes to 19, 22; position 1 stays at 0, 0.
        const int right = position >= 4 ? 19 : 0;
        const int down = position == 2 || position == 5 ? 22 : position == 3 || position == 6 ? 44 : 0;
        envelopeBox_->move(right, down);
    }

    void saveAndPrint()
    {
        // Set before OK is pressed, because a successful press can close the form. A refused press
        // takes it back, so that a later plain OK does not print.
        printAfterSave_ = true;
        if (!press("?OK"))
            printAfterSave_ = false;
    }

    // The widgets belong to their Qt parents and go away with the window, so these pointers are
    // never deleted here. They are null until buildControls() has run.
    QTableWidget* sizes_ = nullptr;
    QFrame* picture_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* returnAddress_ = nullptr;
    QLabel* address_ = nullptr;
    QCheckBox* includeReturn_ = nullptr;
    QCheckBox* includeLogo_ = nullptr;
    QCheckBox* includeContact_ = nullptr;
    QCheckBox* lastNameFirst_ = nullptr;
    QCheckBox* forcePaper_ = nullptr;
    QCheckBox* capitals_ = nullptr;
    QSpinBox* logoSize_ = nullptr;
    QLabel* logoSizePrompt_ = nullptr;
    QLineEdit* nudgeX_ = nullptr;
    QLineEdit* nudgeY_ = nullptr;
    QComboBox* position_ = nullptr;
    QLabel* positionPrompt_ = nullptr;
    QFrame* sheet_ = nullptr;
    QFrame* envelopeBox_ = nullptr;
    // Working copies of the two fonts, filled from the row by takeWorkingValues() and written back
    // by validate().
    FormatFont returnFont_;
    FormatFont addressFont_;
    // The logo at its original size; a null pixmap means there is none to draw.
    QPixmap logoPicture_;
    bool printAfterSave_ = false;
};

} // namespace

void UpdateEnvelope(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry)
{
    // The form object outlives run(), so its print flag can still be read once the window has
    // closed.
    UpdateEnvelopeWindow form(session, environment);
    form.run();
    // "Save and Print" saves as OK does, so a failed save prints nothing.
    if (form.printAfterSave() && session.thread().GLOBALRESPONSE == data::RequestCompleted)
        printSavedFormat(session, environment, registry, session.rec<data::APLIMITS>().LimitID, FormatKind::Envelope);
}

} // namespace corlane::cormisc
