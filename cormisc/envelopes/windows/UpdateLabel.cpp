/*
 * Edits one label format in a form over the current APLIMITS row, for either a standard stock or a
 * custom size. layOutStock() is the centre: it shows the group that suits the stock, sets sizes
 * and positions, and has the sketches redrawn. init() fills the controls and calls it before
 * setting the marks, because it clears them. validate() gathers the controls into LabelFormValues,
 * from which deriveStoredLabelLayout() fills the format. As with the envelope form, printing waits
 * until run() has returned with a completed save.
 */
#include "cormisc/envelopes/windows/EnvelopeWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/APLIMITS.h"
#include "cormisc/envelopes/AddressBlock.h"
#include "cormisc/envelopes/EnvelopeFormat.h"
#include "cormisc/envelopes/LabelLayout.h"
#include "cormisc/envelopes/LabelStocks.h"
#include "cormisc/envelopes/windows/FormatFormParts.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/UpdateForm.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <string>

namespace corlane::cormisc {

namespace {

// Pixels per inch in the three drawings: the sheet of a standard stock, the sheet of a custom one,
// and the enlarged single label.
constexpr int SheetUnitsPerInch = 15;
constexpr int CustomUnitsPerInch = 10;
constexpr int PreviewUnitsPerInch = 60;
// The order must match the items of the column combo, whose index is used to look up the stored
// letter.
constexpr const char* LabelColumns[] = {"L", "C", "R"};

// Text that does not parse counts as 0, so a half-typed or emptied entry can still be drawn.
Decimal inchesOf(const QLineEdit& entry)
{
    return Decimal::parse(entry.text().toStdString()).value_or(Decimal(0));
}

int units(const Decimal& inches, int perInch)
{
    return static_cast<int>(std::lround(inches.toDouble() * perInch));
}

class UpdateLabelWindow : public fw::UpdateForm {
public:
    UpdateLabelWindow(data::Session& session, fw::WindowEnvironment& environment)
        : UpdateForm(session, environment, "UpdateLabel", data::APLIMITS::def())
    {
        buildControls();
        setTitles({"Inserting a Label", "Changing a Label", "Deleting a Label", "Viewing a Label"});
        setHelpTopic("UpdateEnvelope");
        // Ctrl+H in these fills them from the format saved last with this form.
        for (const char* equate : {"APL:ReportTitle", "?APL:OVERPAYMENTS", "?APL:COLORBARS", "?APL:ORIENTATION"})
            addHistoryField(equate);
        onAccepted("?Help", [this] { openHelp(); });
        onAccepted("?PRINT", [this] { saveAndPrint(); });
        // this-> is needed here, because the constructor's parameter of the same name hides the
        // environment() method.
        onAccepted("?FONT", [this] {
            if (chooseFormatFont(this->environment(), font_))
                placePreview();
        });
        onAccepted("?SELECTALL", [this] { markAll(true); });
        onAccepted("?DESELECTALL", [this] { markAll(false); });
    }

    bool printAfterSave() const { return printAfterSave_; }

protected:
    fw::Level init() override
    {
        // The base class goes first; if it does not report Benign, the row is not read and the
        // form does not start.
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        EnvelopeFormat format(session().rec<data::APLIMITS>());
        // A format that names no stock yet is treated as custom. The name is set in the format
        // itself, so the selection and layout below find it like any other.
        if (clip(format.stockName()).empty())
            format.setStockName(CustomStock);
        if (request() == data::ViewRecord) {
            for (const char* equate : {"?FONT", "?SELECTALL", "?DESELECTALL", "?LIST1", "?PRINT"})
                control(equate)->setEnabled(false);
        }
        // Selecting the row from code does not emit itemClicked, so the stock is laid out by the
        // explicit call further down.
        for (int row = 0; row < stocks_->count(); ++row)
            if (stocks_->item(row)->text().toStdString() == format.stockName())
                stocks_->setCurrentRow(row);
        includeContact_->setChecked(format.includeContact());
        lastNameFirst_->setChecked(format.lastNameFirst());
        capitals_->setChecked(format.capitals());
        // In a label format these two measures are the label's width and height; the envelope form
        // uses the same pair for its nudges.
        width_->setText(formatInches(format.measureX()));
        height_->setText(formatInches(format.measureY()));
        topMargin_->setText(formatInches(format.topMargin()));
        leftMargin_->setText(formatInches(format.leftMargin()));
        rightMargin_->setText(formatInches(format.rightMargin()));
        // The stored letter is turned into the combo index, so "C" selects 1. A value that matches
        // none leaves the first column selected.
        for (int index = 0; index < 3; ++index)
            if (format.orientation() == LabelColumns[index])
                column_->setCurrentIndex(index);
        font_ = format.addressFont();
        // Must come before the marks are set, since laying out a standard stock unchecks every
        // position. It also replaces the size and margins just shown with those of the stock.
        layOutStock(format.stockName(), false);
        const PositionMarks marks = format.positionMarks();
        // Marks and buttons run in parallel, both indexed from 0 for the first label position.
        for (std::size_t position = 0; position < marks.size(); ++position)
            positions_[position]->setChecked(marks[position]);
        return fw::Level::Benign;
    }

    bool validate() override
    {
        if (!formatTitleGiven(session(), *control("APL:ReportTitle")))
            return false;
        LabelFormValues form;
        // With nothing selected in the list, the format is saved as a custom stock.
        form.stockName = stocks_->currentItem() != nullptr ? stocks_->currentItem()->text().toStdString()
                                                           : std::string(CustomStock);
        form.width = inchesOf(*width_);
        form.height = inchesOf(*height_);
        form.leftMargin = inchesOf(*leftMargin_);
        form.topMargin = inchesOf(*topMargin_);
        form.rightMargin = inchesOf(*rightMargin_);
        // An index of -1, meaning no selection, is raised to 0 so that the lookup stays inside the
        // array and gives "L".
        form.column = LabelColumns[std::max(column_->currentIndex(), 0)];
        form.includeContact = includeContact_->isChecked();
        for (std::size_t position = 0; position < positions_.size(); ++position)
            form.marks[position] = positions_[position]->isChecked();
        // The format object works on the live row. It is made after the title check, so a missing
        // title leaves the row unchanged.
        EnvelopeFormat format(session().rec<data::APLIMITS>());
        deriveStoredLabelLayout(form, format);
        // These three values are not part of LabelFormValues, so they are set directly once the
        // layout has been stored.
        format.setLastNameFirst(lastNameFirst_->isChecked());
        format.setCapitals(capitals_->isChecked());
        format.setAddressFont(font_);
        session().rec<data::APLIMITS>().ModifyDate = session().context().today();
        return true;
    }

private:
    // Creates the widgets and connects them to the redraws. The stock, entry and column
    // connections use signals that only user action sends, so code that fills those controls must
    // start the drawing itself.
    void buildControls()
    {
        QDialog& frame = window();
        auto* title = new QLineEdit(&frame);
        setEquate(*title, "APL:ReportTitle");
        title->setMaxLength(40);
        stocks_ = new QListWidget(&frame);
        setEquate(*stocks_, "?LIST1");
        // The list shows the stock names as they are stored, because init() and validate() compare
        // and save the item text.
        for (const LabelStock& stock : labelStocks())
            stocks_->addItem(QString::fromUtf8(stock.name.data(), static_cast<int>(stock.name.size())));
        stocks_->setFixedHeight(120);
        QObject::connect(stocks_, &QListWidget::itemClicked, stocks_, [this](QListWidgetItem* item) {
            layOutStock(item->text().toStdString(), true);
        });

        auto* previewGroup = new QGroupBox(QStringLiteral("Label Preview"), &frame);
        setEquate(*previewGroup, "?PREVIEWGROUP");
        previewGroup->setFixedSize(320, 200);
        // The preview frame and its address label have no layout; placePreview() sets their size
        // and place.
        preview_ = new QFrame(previewGroup);
        setEquate(*preview_, "?PREVIEWPANEL");
        preview_->setFrameShape(QFrame::Box);
        address_ = new QLabel(preview_);
        setEquate(*address_, "?MAINADDRESS");

        auto entry = [&](const char* equate) {
            auto* line = new QLineEdit(&frame);
            setEquate(*line, equate);
            // textEdited fires for typing but not for setText(), so filling in the entries of a
            // new stock does not redraw the preview once per field.
            QObject::connect(line, &QLineEdit::textEdited, line, [this] { placePreview(); });
            return line;
        };
        auto check = [&](const char* equate, const char* text) {
            auto* box = new QCheckBox(QString::fromUtf8(text), &frame);
            setEquate(*box, equate);
            QObject::connect(box, &QCheckBox::toggled, box, [this] { placePreview(); });
            return box;
        };
        auto* options = new QGroupBox(QStringLiteral("Label Options"), &frame);
        auto* optionsLayout = new QFormLayout(options);
        width_ = entry("?LABELWIDTH");
        height_ = entry("?LABELHEIGHT");
        optionsLayout->addRow(QStringLiteral("Width"), width_);
        optionsLayout->addRow(QStringLiteral("Height"), height_);
        includeContact_ = check("?INCLUDECONTACT", "Include Contact Name (where available)");
        capitals_ = check("?APL:OVERPAYMENTS", "Print using ALL CAPS");
        lastNameFirst_ = check("?APL:COLORBARS", "Print Last Name First (employees)");
        optionsLayout->addRow(includeContact_);
        optionsLayout->addRow(makeButton(frame, "?FONT", "Change Font", "", ""));
        optionsLayout->addRow(capitals_);
        optionsLayout->addRow(lastNameFirst_);

        customGroup_ = new QGroupBox(QStringLiteral("Printing Position"), &frame);
        setEquate(*customGroup_, "?CUSTOMGROUP");
        auto* customLayout = new QFormLayout(customGroup_);
        column_ = new QComboBox(&frame);
        setEquate(*column_, "?APL:ORIENTATION");
        // Each column carries the value the row stores.
        column_->addItem(QStringLiteral("Left"), QStringLiteral("L"));
        column_->addItem(QStringLiteral("Center"), QStringLiteral("C"));
        column_->addItem(QStringLiteral("Right"), QStringLiteral("R"));
        // activated reports only a choice made by the user. The index set in init() therefore
        // draws nothing, and the layout call that follows it does the drawing.
        QObject::connect(column_, &QComboBox::activated, column_, [this] { drawCustomSheet(); });
        leftMargin_ = entry("?LMARGIN");
        topMargin_ = entry("?TMARGIN");
        rightMargin_ = entry("?RMARGIN");
        customLayout->addRow(QStringLiteral("Printing Position"), column_);
        auto* margins = new QHBoxLayout;
        margins->addWidget(leftMargin_);
        margins->addWidget(topMargin_);
        margins->addWidget(rightMargin_);
        customLayout->addRow(QStringLiteral("Margins:"), margins);
        customSheet_ = new QFrame(customGroup_);
        setEquate(*customSheet_, "?PAGEPANEL");
        customSheet_->setFrameShape(QFrame::Box);
        // At 10 pixels per inch this is a sheet of 8.5 by 11 inches, so the sheet and
        // CustomUnitsPerInch have to change together.
        customSheet_->setFixedSize(85, 110);
        customBox_ = new QFrame(customSheet_);
        setEquate(*customBox_, "?ENVBOX");
        customBox_->setFrameShape(QFrame::Box);
        customLayout->addRow(customSheet_);

        pageGroup_ = new QGroupBox(QStringLiteral("Printing Position"), &frame);
        setEquate(*pageGroup_, "?PAGEGROUP");
        auto* pageLayout = new QVBoxLayout(pageGroup_);
        standardSheet_ = new QFrame(pageGroup_);
        setEquate(*standardSheet_, "?PAGEPANEL:2");
        standardSheet_->setFrameShape(QFrame::Box);
        // Gives 130 by 165 pixels: 8 and 11 inches at 15 pixels each, with 10 more across.
        standardSheet_->setFixedSize(8 * SheetUnitsPerInch + 10, 11 * SheetUnitsPerInch);
        // Creates a button for every possible position, whatever the stock. layOutStock() later
        // places them and hides those that the stock does not have.
        for (std::size_t position = 0; position < positions_.size(); ++position) {
            auto* button = new QToolButton(standardSheet_);
            // The number is padded to two digits, so index 0 is named ?LABEL01 and index 9
            // ?LABEL10.
            setEquate(*button, "?LABEL" + QString::number(static_cast<int>(position) + 1)
                                               .rightJustified(2, QLatin1Char('0'))
                                               .toStdString());
            button->setCheckable(true);
            positions_[position] = button;
        }
        pageLayout->addWidget(standardSheet_);
        pageLayout->addWidget(new QLabel(QStringLiteral("Select the labels to be printed."), pageGroup_));
        auto* marks = new QHBoxLayout;
        marks->addWidget(makeButton(frame, "?SELECTALL", "Select All", "", ""));
        marks->addWidget(makeButton(frame, "?DESELECTALL", "Deselect All", "", ""));
        pageLayout->addLayout(marks);

        auto* grid = new QGridLayout;
        grid->addWidget(new QLabel(QStringLiteral("Label Title"), &frame), 0, 0);
        grid->addWidget(title, 0, 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Label Type"), &frame), 1, 0);
        grid->addWidget(stocks_, 1, 1);
        grid->addWidget(previewGroup, 1, 2);
        grid->addWidget(options, 2, 1);
        // Both groups share this grid cell. That works because layOutStock() shows exactly one of
        // them at a time.
        grid->addWidget(customGroup_, 2, 2);
        grid->addWidget(pageGroup_, 2, 2);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?PRINT", "Save and &Print", "", ""));
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        buttons->addWidget(makeButton(frame, "?Help", "&Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(grid, 1);
        layout->addLayout(buttons);
        frame.resize(700, 600);
    }

    // A standard stock shows its positions and takes its size and margins, its marks cleared;
    // a custom stock shows its margins and sheet.
    void layOutStock(const std::string& name, bool chosen)
    {
        // Empty for a custom stock; the rest of the method branches on this one result.
        const auto stock = findStandardStock(name);
        customGroup_->setVisible(!stock);
        pageGroup_->setVisible(stock.has_value());
        // Width and height can be typed only for a custom stock, and not while viewing. A standard
        // stock dictates its own.
        width_->setEnabled(!stock && request() != data::ViewRecord);
        height_->setEnabled(!stock && request() != data::ViewRecord);
        if (stock) {
            width_->setText(formatInches(stock->labelWidth));
            height_->setText(formatInches(stock->labelHeight));
            topMargin_->setText(formatInches(stock->topMargin));
            leftMargin_->setText(formatInches(stock->sideMarginShown));
            rightMargin_->setText(formatInches(stock->sideMarginShown));
            const int offset = stock->columns == 3 ? 4 : 1;
            for (std::size_t index = 0; index < positions_.size(); ++index) {
                QToolButton* button = positions_[index];
                // Marks belong to the sheet they were set on, so none is carried over to a newly
                // chosen stock, whose positions lie elsewhere.
                button->setChecked(false);
                const int position = static_cast<int>(index) + 1;
                // Positions count from 1, so a stock of 10 labels shows the buttons at index 0 to
                // 9.
                button->setVisible(position <= stock->labels);
                const SheetPlace place = positionPlace(position, stock->columns);
                // Sizes are in thousandths of an inch, so the multiplication comes before the
                // division to keep the fraction as long as possible: 1333 gives 19995 / 1000,
                // which is cut to 19.
                button->setFixedSize(stock->labelWidth * SheetUnitsPerInch / 1000,
                                     stock->labelHeight * SheetUnitsPerInch / 1000);
                // The place on the sheet is the margin plus the labels before it. In a two-column
                // stock with 4-inch labels and no side margin, the second column starts at 1 +
                // 4000 * 15 / 1000 = 61.
                button->move(offset + (stock->sideMarginShown + (place.column - 1) * stock->labelWidth) *
                                          SheetUnitsPerInch / 1000,
                             (stock->topMargin + (place.row - 1) * stock->labelHeight) * SheetUnitsPerInch / 1000);
            }
        } else {
            drawCustomSheet();
        }
        (void)chosen;
        // Needed on both branches, because the setText() calls above do not trigger the preview.
        placePreview();
    }

    // Draws one label on the custom sheet at 10 pixels per inch, placed by column and margins.
    // With the sheet 85 wide, a 4-inch label takes 40: centred it starts at 22, and at the right
    // with a half-inch margin at 40.
    void drawCustomSheet()
    {
        const int sheetWidth = customSheet_->width();
        const int width = units(inchesOf(*width_), CustomUnitsPerInch);
        const int height = units(inchesOf(*height_), CustomUnitsPerInch);
        const int left = units(inchesOf(*leftMargin_), CustomUnitsPerInch);
        const int right = units(inchesOf(*rightMargin_), CustomUnitsPerInch);
        // An empty or zero entry would give a box without size, so at least one pixel is kept in
        // each direction.
        customBox_->setFixedSize(std::max(width, 1), std::max(height, 1));
        // Starts from the present place, so that a combo without a selection leaves the box where
        // it is across the sheet.
        int x = customBox_->x();
        switch (column_->currentIndex()) {
        case 0:
            x = left;
            break;
        case 1:
            x = (sheetWidth - width) / 2;
            break;
        case 2:
            x = sheetWidth - width - right;
            break;
        default:
            break;
        }
        customBox_->move(x, units(inchesOf(*topMargin_), CustomUnitsPerInch));
    }

    // The label at 60 units per inch, centred in its group, with the model of the address
    // block centred on it by the font's estimated size.
    void placePreview()
    {
        const int width = units(inchesOf(*width_), PreviewUnitsPerInch);
        const int height = units(inchesOf(*height_), PreviewUnitsPerInch);
        auto* group = preview_->parentWidget();
        preview_->setFixedSize(std::max(width, 1), std::max(height, 1));
        // In the 320 by 200 group a label of 2.625 by 1 inch is 158 by 60 and starts at 81, 70. A
        // label wider than the group gets a negative start and is cut off evenly on both sides.
        preview_->move((group->width() - width) / 2, (group->height() - height) / 2);
        const std::string model = addressModelText(includeContact_->isChecked(), capitals_->isChecked());
        address_->setText(QString::fromStdString(model).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        const double size = font_.size.toDouble();
        // An estimate, not a measurement: ten times the font size across, and four times down or
        // five with the contact line. Size 10 gives 100 by 40, which on a 158 by 60 label starts
        // at 29, 10.
        const int textWidth = static_cast<int>(std::lround(size * 10));
        const int textHeight = static_cast<int>(std::lround(size * (includeContact_->isChecked() ? 5 : 4)));
        address_->move((width - textWidth) / 2, (height - textHeight) / 2);
        // The label has no layout, so it is fitted to its new text here; this does not move its
        // top left corner.
        address_->adjustSize();
    }

    // The check state of the buttons is where the marks are kept until validate() reads them, so
    // nothing else needs updating.
    void markAll(bool marked)
    {
        for (QToolButton* button : positions_)
            button->setChecked(marked);
    }

    void saveAndPrint()
    {
        // The flag goes up before the press, since OK may close the form, and comes down again if
        // the press is refused.
        printAfterSave_ = true;
        if (!press("?OK"))
            printAfterSave_ = false;
    }

    // Qt parents own these widgets, so the pointers are only borrowed and are never deleted here.
    QListWidget* stocks_ = nullptr;
    QFrame* preview_ = nullptr;
    QLabel* address_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLineEdit* leftMargin_ = nullptr;
    QLineEdit* topMargin_ = nullptr;
    QLineEdit* rightMargin_ = nullptr;
    QCheckBox* includeContact_ = nullptr;
    QCheckBox* capitals_ = nullptr;
    QCheckBox* lastNameFirst_ = nullptr;
    QComboBox* column_ = nullptr;
    QGroupBox* customGroup_ = nullptr;
    QGroupBox* pageGroup_ = nullptr;
    QFrame* customSheet_ = nullptr;
    QFrame* customBox_ = nullptr;
    QFrame* standardSheet_ = nullptr;
    // Index 0 is position 1. The array covers the largest sheet, so for many stocks the later
    // buttons are hidden.
    std::array<QToolButton*, LabelPositions> positions_{};
    // The font has no control of its own; it is kept here between init(), the font dialog and
    // validate().
    FormatFont font_;
    bool printAfterSave_ = false;
};

} // namespace

void UpdateLabel(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry)
{
    // Kept alive past run() so that its print flag can be read. The id for the report comes from
    // the session's row, not from the form.
    UpdateLabelWindow form(session, environment);
    form.run();
    // "Save and Print" saves as OK does, so a failed save prints nothing.
    if (form.printAfterSave() && session.thread().GLOBALRESPONSE == data::RequestCompleted)
        printSavedFormat(session, environment, registry, session.rec<data::APLIMITS>().LimitID, FormatKind::Label);
}

} // namespace corlane::cormisc
