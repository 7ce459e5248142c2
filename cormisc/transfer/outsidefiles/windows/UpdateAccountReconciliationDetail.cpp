#include "cormisc/transfer/outsidefiles/windows/UpdateAccountReconciliationDetail.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCLIMITS.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace corlane::cormisc {

namespace {

// The contents a field can hold, in the order the list offers them, with their codes.
constexpr std::pair<const char*, const char*> FieldDefinitionChoices[] = {
    {"Bank Routing Number", "BNK"}, {"Account Number", "ACT"}, {"Serial/Check Number", "CKN"},
    {"Issue Date", "CKD"},          {"Amount", "AMT"},         {"Void", "VOD"},
    {"Payee 1", "PA1"},             {"Payee 2", "PA2"},        {"Number of Checks", "CNT"},
    {"File Date", "FLD"},           {"Account Total", "A_T"},  {"File Total", "F_T"},
    {"User Defined", "USD"},        {"Unused", "UNU"},
};

class FieldDefinitionWindow : public CormiscWindow {
public:
    FieldDefinitionWindow(data::Session& session, fw::WindowEnvironment& environment, FieldDefinitionExchange& exchange)
        : CormiscWindow(session, environment, "UpdateAccountReconciliationDetail"), exchange_(exchange)
    {
        exchange_.completed = false;
        buildControls();
        setOkControl("?OK");
        setCancelControl("?CANCEL");
        onAccepted("?RCONTENTS", [this] { enableFieldControls(); });
    }

protected:
    fw::Level takeCompleted() override
    {
        if (contents_->currentIndex() < 0) {
            contents_->setFocus(Qt::OtherFocusReason);
            return fw::Level::Notify;
        }
        if (fixedLength_ && length_->value() == 0) {
            length_->setFocus(Qt::OtherFocusReason);
            return fw::Level::Notify;
        }
        exchange_.length = length_->value();
        exchange_.contents = contents_->currentText().toStdString();
        exchange_.code = contents_->currentData().toString().toStdString();
        exchange_.text = text_->text().toStdString();
        exchange_.justify = justify_->currentText().toStdString();
        exchange_.fill = fill_->currentText().toStdString();
        exchange_.decimal = decimal_->currentText().toStdString();
        exchange_.completed = true;
        return WindowBase::takeCompleted();
    }

private:
    QComboBox* choices(QWidget& frame, const char* equate, std::initializer_list<const char*> items,
                       const std::string& current)
    {
        auto* list = new QComboBox(&frame);
        setEquate(*list, equate);
        for (const char* item : items)
            list->addItem(QString::fromUtf8(item));
        list->setCurrentIndex(list->findText(QString::fromStdString(current)));
        return list;
    }

    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Field Definition"));
        fixedLength_ = session().rec<data::JCLIMITS>().ORIENTATION == "F";
        length_ = new QSpinBox(&frame);
        setEquate(*length_, "?RLENGTH");
        length_->setRange(0, 255);
        length_->setSpecialValueText(QStringLiteral(" "));
        length_->setValue(exchange_.length);
        contents_ = new QComboBox(&frame);
        setEquate(*contents_, "?RCONTENTS");
        for (const auto& [name, code] : FieldDefinitionChoices)
            contents_->addItem(QString::fromUtf8(name), QString::fromUtf8(code));
        contents_->setCurrentIndex(contents_->findText(QString::fromStdString(exchange_.contents)));
        text_ = new QLineEdit(QString::fromStdString(exchange_.text), &frame);
        setEquate(*text_, "?RTEXT");
        text_->setMaxLength(25);
        justify_ = choices(frame, "?RJUSTIFY", {"Left", "Right"}, exchange_.justify);
        fill_ = choices(frame, "?RFILL", {"Zeroes", "Spaces"}, exchange_.fill);
        decimal_ = choices(frame, "?RDECIMAL", {"No", "Yes"}, exchange_.decimal);

        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Field Length"), length_);
        form->addRow(QStringLiteral("Field Contents"), contents_);
        form->addRow(QStringLiteral("Text"), text_);
        form->addRow(QStringLiteral("Justify"), justify_);
        form->addRow(QStringLiteral("Fill with"), fill_);
        form->addRow(QStringLiteral("Decimal"), decimal_);
        for (QWidget* fixedOnly : {static_cast<QWidget*>(length_), static_cast<QWidget*>(justify_),
                                   static_cast<QWidget*>(fill_)}) {
            fixedOnly->setEnabled(fixedLength_);
            form->labelForField(fixedOnly)->setEnabled(fixedLength_);
        }
        labels_ = form;
        QPushButton* ok = makeButton(frame, "?OK", "OK", "", "");
        ok->setDefault(true);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?CANCEL", "Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(buttons);
        enableFieldControls();
    }

    // The text only for a User Defined field (cleared otherwise); the decimal only for amounts.
    void enableFieldControls()
    {
        const std::string code = contents_->currentData().toString().toStdString();
        const bool userDefined = code == "USD";
        if (!userDefined)
            text_->clear();
        text_->setEnabled(userDefined);
        labels_->labelForField(text_)->setEnabled(userDefined);
        const bool amount = code == "AMT" || code == "A_T" || code == "F_T";
        decimal_->setEnabled(amount);
        labels_->labelForField(decimal_)->setEnabled(amount);
    }

    FieldDefinitionExchange& exchange_;
    bool fixedLength_ = true;
    QSpinBox* length_ = nullptr;
    QComboBox* contents_ = nullptr;
    QLineEdit* text_ = nullptr;
    QComboBox* justify_ = nullptr;
    QComboBox* fill_ = nullptr;
    QComboBox* decimal_ = nullptr;
    QFormLayout* labels_ = nullptr;
};

} // namespace

void UpdateAccountReconciliationDetail(data::Session& session, fw::WindowEnvironment& environment,
                                       FieldDefinitionExchange& exchange)
{
    FieldDefinitionWindow window(session, environment, exchange);
    window.run();
}

} // namespace corlane::cormisc
