/*
 * Unpacks a cost code, cost type and amount from the LIMLIST buffer into controls, and packs them
 * back once they pass the checks. init() opens JCCODE and loads the controls for a change, and
 * validate() is the one place that writes the row's fields. Lookups share the JCCODE buffer, so
 * each one overwrites the record an earlier one left there. The flags acceptingAll_ and picking_
 * keep the cost-code field's accept handler from opening the picker while OK accepts the fields or
 * while the picker is already up.
 */
#include "cormisc/transfer/import/windows/UpdateImportDataCostCode.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/import/ImportSource.h"
#include "framework/UpdateForm.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr const char* CostCodePicker = "BROWSEJCCODE";
// The runtime's key code of F2, which opens the picker from the cost-code field.
constexpr int CostCodeF2KeyCode = 113;
// The position here is also the index in the cost-type list, and fillCostTypes() names the types
// in the same order. Index 2, for example, stores 'S'; reordering one side alone would store the
// wrong letter.
constexpr std::array<char, 6> CostTypeLetters = {'L', 'M', 'S', 'E', 'G', 'B'};

class UpdateImportDataCostCodeWindow : public fw::UpdateForm {
public:
    UpdateImportDataCostCodeWindow(data::Session& session, fw::WindowEnvironment& environment,
                                   const fw::ProcedureRegistry& registry)
        : UpdateForm(session, environment, "UpdateImportDataCostCode", data::LIMLIST::def()), registry_(registry)
    {
        // The controls must exist first, because the type-ahead and the handlers below find them
        // by equate.
        buildControls();
        // The cost code offers the codes typed in it before.
        typeAhead_ = std::make_unique<AutoEntryField>(*this, *codeEdit(), "UpdateImportDataCostCode");
        setTitles({.insert = "Record Will Be Added", .change = "Changing a Commitment Detail",
                   .remove = "Deleting a Cost Code", .view = "View Record"});
        setHelpTopic("UpdateCostCodeList");
        setKeepPlacement(fw::KeepPlacement::Never);
        onAccepted("?LOC:COSTCODE", [this] { costCodeTyped(); });
        onAccepted("?CALLLOOKUP", [this] { lookUp(); });
        alert(CostCodeF2KeyCode);
        onAlertKey(CostCodeF2KeyCode, [this] {
            if (control("?LOC:COSTCODE")->hasFocus())
                lookUp();
        });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        // JCCODE must be open before showDescription() or any handler looks up a code in it.
        if (session().access<data::JCCODE>().open() != 0)
            return fw::Level::Notify;
        // The list is filled before a row is loaded, since selecting an entry needs the entries to
        // be there.
        fillCostTypes();
        // On an add nothing is unpacked, so the fields start blank with no cost type chosen.
        if (request() == data::ChangeRecord) {
            const data::LIMLIST::Record& row = session().rec<data::LIMLIST>();
            const SourceCostCode read = readCostCodeRow(row.StringValue.str(), row.NUMERICVALUE, costCodeLength());
            codeEdit()->setText(QString::fromStdString(read.costCode));
            // A row whose letter is none of the six leaves the list without a selection.
            for (std::size_t entry = 0; entry < CostTypeLetters.size(); ++entry)
                if (CostTypeLetters[entry] == read.costType)
                    typeList()->setCurrentIndex(static_cast<int>(entry));
            // Zero is shown as blank, and typedAmount() reads blank as zero, so a row without an
            // amount survives a change unaltered.
            amountEdit()->setText(read.amount.isZero() ? QString() : QString::fromStdString(read.amount.toString(2)));
            showDescription();
        }
        return fw::Level::Benign;
    }

    void kill() override
    {
        // The menu is attached to this window, so it is ended before the base ends the form.
        popup_.kill();
        UpdateForm::kill();
    }

    // Cancel always asks first, whatever the user's setting for the other windows.
    fw::Level takeCancelled() override
    {
        data::Globals& globals = session().globals();
        // The destructor puts the user's setting back on every way out, an exception included. The
        // reference is declared before the copy because the copy is initialized from it.
        struct KeptSetting {
            data::Globals& globals;
            const decltype(data::Globals::GLO_CONFIRMCANCEL) setting = globals.GLO_CONFIRMCANCEL;
            ~KeptSetting() { globals.GLO_CONFIRMCANCEL = setting; }
        } kept{globals};
        // Set only after the old value has been kept above; the other way round, 1 would be
        // restored as the user's setting.
        globals.GLO_CONFIRMCANCEL = 1;
        return UpdateForm::takeCancelled();
    }

    // OK accepts every field first: the cost code is then only looked up, the picker stays shut.
    fw::Level takeCompleted() override
    {
        acceptingAll_ = true;
        const fw::Level level = UpdateForm::takeCompleted();
        acceptingAll_ = false;
        return level;
    }

    // The checks run before anything is written, so a refusal leaves the LIMLIST buffer as it was.
    // A blank code is caught first and gets its own message instead of being looked up.
    bool validate() override
    {
        // OK by F10 leaves the cost code without the focus moving, so it is remembered here too.
        typeAhead_->remember();
        const std::string code = typedCode();
        if (code.empty())
            return refuse("Please enter a cost code.", "Missing Cost Code");
        if (!costCodeExists(code))
            return refuse("Please enter a valid cost code.", "Invalid Cost Code");
        // Cents are held in 32 unsigned bits, which gives the limit in the message: 42,949,672.95
        // is 4,294,967,295 cents, the highest such number. An amount that overflows Decimal
        // arrives as an empty optional and is refused the same way.
        std::uint32_t cents = 0;
        const std::optional<Decimal> amount = typedAmount();
        if (!amount || !costCodeCents(*amount, cents)) {
            control("?LOC:AMOUNT")->setFocus();
            return refuse("Please enter an amount from 0.00 to 42,949,672.95.", "Invalid Amount");
        }
        data::LIMLIST::Record& row = session().rec<data::LIMLIST>();
        // The cost type is optional. With nothing selected the index is -1, so the code is stored
        // alone, cut to the code length, and the letter table is not touched.
        const int type = typeList()->currentIndex();
        row.LimitType = CostCodeListType;
        row.StringValue = type >= 0 ? costCodeListValue(code, CostTypeLetters[static_cast<std::size_t>(type)], costCodeLength())
                                    : left(code, costCodeLength());
        row.NUMERICVALUE = cents;
        return true;
    }

private:
    // The dialog owns the widgets and its layout, so nothing is deleted here. The equates set here
    // are the names by which the accessors and handlers find the controls.
    void buildControls()
    {
        QDialog& frame = window();
        auto* code = new QLineEdit(&frame);
        setEquate(*code, "?LOC:COSTCODE");
        code->setMaxLength(10);
        auto* lookup = makeButton(frame, "?CALLLOOKUP", "...", "Pick a cost code", "");
        auto* description = new QLabel(&frame);
        setEquate(*description, "?LOC:DESCRIPTION");
        description->setMinimumWidth(240);
        auto* types = new QComboBox(&frame);
        setEquate(*types, "?COSTTYPELIST");
        auto* amount = new QLineEdit(&frame);
        setEquate(*amount, "?LOC:AMOUNT");
        amount->setMaxLength(21);
        amount->setAlignment(Qt::AlignRight);
        auto* codeLine = new QHBoxLayout;
        codeLine->addWidget(code, 1);
        codeLine->addWidget(lookup);
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Cost Code"), codeLine);
        form->addRow(QString(), description);
        form->addRow(QStringLiteral("Cost Type"), types);
        form->addRow(QStringLiteral("Budget Amount (Optional)"), amount);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(buttons);
    }

    QLineEdit* codeEdit() { return control<QLineEdit>("?LOC:COSTCODE"); }
    QLineEdit* amountEdit() { return control<QLineEdit>("?LOC:AMOUNT"); }
    QComboBox* typeList() { return control<QComboBox>("?COSTTYPELIST"); }
    int costCodeLength() { return session().globals().COSTCODELEN; }
    // Trailing blanks are dropped, so an entry of blanks alone counts as no code.
    std::string typedCode() { return clip(codeEdit()->text().toStdString()); }

    // The amount as typed: blank is 0; separators and a dollar sign are allowed.
    std::optional<Decimal> typedAmount()
    {
        // "$1,234.50" is reduced to "1234.50" before it is parsed.
        std::string text;
        for (const char c : amountEdit()->text().toStdString())
            if (c != ',' && c != '$' && c != ' ')
                text += c;
        if (text.empty())
            return Decimal();
        try {
            return Decimal::parse(text);
        } catch (const DecimalOverflow&) {
            return std::nullopt;
        }
    }

    // The six cost types, each the company's name for it and its letter.
    void fillCostTypes()
    {
        // The names stand in the order of CostTypeLetters, with UDCOSTTYPE last to pair with 'B'.
        // An entry is cut to 20 characters: " (L)" takes four, so a name of 16 just fits. The cut
        // affects the display only, as the stored letter comes from the index.
        const data::Globals& globals = session().globals();
        const std::array<std::string, 6> names = {globals.UDCOSTTYPEL.str(), globals.UDCOSTTYPEM.str(),
                                                  globals.UDCOSTTYPES.str(), globals.UDCOSTTYPEE.str(),
                                                  globals.UDCOSTTYPEG.str(), globals.UDCOSTTYPE.str()};
        typeList()->clear();
        for (std::size_t entry = 0; entry < names.size(); ++entry)
            typeList()->addItem(QString::fromStdString(
                sub(clip(names[entry]) + " (" + std::string(1, CostTypeLetters[entry]) + ")", 1, 20)));
        // Qt selects the first entry added to an empty list, so the selection is taken back;
        // otherwise a new row would get type 'L' without the user choosing it.
        typeList()->setCurrentIndex(-1);
    }

    // On success the record found stays in the JCCODE buffer, and showDescription() takes the
    // description from there.
    bool costCodeExists(const std::string& code)
    {
        data::Table<data::JCCODE>& codes = session().access<data::JCCODE>();
        codes.clear();
        codes.rec().CostCode = code;
        return codes.tryFetch(data::JCCODE::KeyCostCode) == 0;
    }

    // LookupCostCodeDescription.
    void showDescription()
    {
        const std::string code = typedCode();
        std::string description = "Not Found";
        if (costCodeExists(code))
            description = clip(session().rec<data::JCCODE>().DESCRIPTION.str());
        control<QLabel>("?LOC:DESCRIPTION")->setText(QString::fromStdString(description));
    }

    // The picker on the typed code; true when the user picked one.
    bool pick()
    {
        // The typed code is placed in the buffer before the call, where the picker can start from
        // it.
        data::Table<data::JCCODE>& codes = session().access<data::JCCODE>();
        codes.clear();
        codes.rec().CostCode = typedCode();
        session().thread().GLOBALREQUEST = data::SelectRecord;
        // The field loses the focus to the picker: that is no new entry to check.
        picking_ = true;
        registry_.call(CostCodePicker, session(), environment());
        picking_ = false;
        // The response is read straight after the call. The picked code must also be copied out of
        // the JCCODE buffer before showDescription() below, whose lookup overwrites that buffer.
        const bool picked = session().thread().GLOBALRESPONSE == data::RequestCompleted;
        if (picked)
            codeEdit()->setText(QString::fromStdString(clip(codes.rec().CostCode.str())));
        showDescription();
        return picked;
    }

    // An unknown code opens the picker, and leaving it without a choice brings the focus back to
    // the field. A blank code may be left, since validate() refuses it on OK. The description is
    // refreshed before the early return, so it follows the entry in every case.
    void costCodeTyped()
    {
        showDescription();
        const std::string code = typedCode();
        if (acceptingAll_ || picking_ || code.empty() || costCodeExists(code))
            return;
        if (!pick())
            codeEdit()->setFocus();
    }

    // Here the user asked for the picker, so closing it without a choice is accepted and the focus
    // is not forced back.
    void lookUp()
    {
        showDescription();
        pick();
    }

    // The result is false in every case, so validate() can show the message and refuse in one
    // return.
    bool refuse(const char* text, const char* caption)
    {
        Message message;
        message.text = text;
        message.caption = caption;
        message.icon = MessageIcon::Information;
        session().context().messages().ask(message);
        return false;
    }

    const fw::ProcedureRegistry& registry_;
    bool acceptingAll_ = false;
    bool picking_ = false;
    ClipboardPopupAlert popup_{*this}; // the entries' right-click menu
    // Created in the constructor body because it needs the finished edit control. As a member it
    // is destroyed before the base class part of the form.
    std::unique_ptr<AutoEntryField> typeAhead_;
};

} // namespace

// The form lives only for this call, so the references it holds stay valid; the outcome is left to
// GLOBALRESPONSE.
void UpdateImportDataCostCode(data::Session& session, fw::WindowEnvironment& environment,
                              const fw::ProcedureRegistry& registry)
{
    UpdateImportDataCostCodeWindow form(session, environment, registry);
    form.run();
}

} // namespace corlane::cormisc
