// "Select a Financial Statement": the company's own statement layouts (none that consolidates
// several companies) in the order of their ids, one column of descriptions. Opened for select
// (GLOBALREQUEST 4), "&Select" or a double-click leaves the chosen GLSTMT row in its buffer and
// answers 1, and "&Cancel" answers 2; opened otherwise the list only shows, "&Select" is hidden
// and "&Cancel" answers 1. A character typed into the list is the id sought: the first statement
// whose id is at or after it becomes the current row.

#include "cordata/FieldValue.h"
#include "cordata/Predicate.h"
#include "cordata/Globals.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/GLSTMT.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/overview/statements/windows/StatementWindows.h"
#include "framework/BrowseClass.h"
#include "framework/BrowseModel.h"
#include "framework/WindowBase.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cctype>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace statement_picker_detail {

// The sought id of a typed character: its digit, and 0 for any other character.
std::int64_t soughtStatementId(const std::string& typed)
{
    if (typed.size() == 1 && std::isdigit(static_cast<unsigned char>(typed.front())) != 0)
        return typed.front() - '0';
    return 0;
}

// The list of statements, whose typed characters step to an id instead of a text.
class StatementPickList : public fw::BrowseClass {
public:
    using BrowseClass::BrowseClass;

    bool takeListKey(int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text) override
    {
        const bool printable = text.size() == 1 && std::isprint(static_cast<unsigned char>(text.front())) != 0 &&
                               (modifiers & (Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier;
        if (!printable || text == " ")
            return BrowseClass::takeListKey(qtKey, modifiers, text);
        stepTo(soughtStatementId(text));
        return true;
    }

    void stepTo(std::int64_t sought)
    {
        loadAll();
        const int idField = fieldIndex("GLS:StatementID");
        for (int row = 0; row < rowCount(); ++row) {
            const fw::BrowseRow& values = model().rows()[static_cast<std::size_t>(row)];
            if (data::toWhole(values.values[static_cast<std::size_t>(idField)]) >= sought) {
                selectRow(row);
                return;
            }
        }
    }
};

// The system's button face as a colour of the runtime (red in the low byte).
std::int32_t buttonFaceColour()
{
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    return face.red() | (face.green() << 8) | (face.blue() << 16);
}

class StatementPickerWindow : public fw::WindowBase {
public:
    StatementPickerWindow(data::Session& session, fw::WindowEnvironment& environment)
        : WindowBase(session, environment, PickStatementName)
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select a Financial Statement"));
        list_ = new QTableView(&frame);
        setEquate(*list_, "?BROWSE:1");
        list_->setToolTip(QStringLiteral("Browsing the GLStmt file"));
        auto* select = new QPushButton(QStringLiteral("&Select"), &frame);
        setEquate(*select, "?SELECT:2");
        select->setAutoDefault(false);
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &frame);
        setEquate(*cancel, "?CLOSE");
        cancel->setAutoDefault(false);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(select);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(300, 260);

        browse_ = std::make_unique<StatementPickList>(*this, *list_, data::GLSTMT::def());
        browse_->setControls({"", "", "", "?SELECT:2"});
        browse_->addSortOrder(data::GLSTMT::KeyStatementID);
        browse_->addColumn("GLS:Description", "80L(2)|M~Statement Description~@s50@");
        browse_->addField("GLS:MultiCompany");
        browse_->addField("GLS:StatementID");
        // A layout that consolidates several companies is no statement of this company.
        browse_->setFilter(data::filter::field(data::GLSTMT::def(), "MultiCompany") == 0);

        setOkControl({});
        setCancelControl({});
        onAccepted("?CLOSE", [this] {
            this->close(request() == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
        });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        data::RelationManager relations(session(), data::GLSTMT::def());
        if (const int code = relations.open(); code != 0) {
            session().errorHandler().tableError(data::GLSTMT::def(), code, "Opening", session().errorText());
            return fw::Level::Notify;
        }
        return fw::Level::Benign;
    }

    void open() override
    {
        WindowBase::open();
        browse_->open();
        // Odd rows take the button face, whatever green bar the user chose for other lists.
        browse_->model().setGreenBar(buttonFaceColour());
        if (request() == data::SelectRecord)
            control<QPushButton>("?SELECT:2")->setDefault(true);
        list_->setFocus(Qt::OtherFocusReason);
    }

    void startHelpers() override
    {
        WindowBase::startHelpers();
        columns_.init();
        columns_.addList(*list_);
    }

    void stopHelpers() override
    {
        columns_.kill();
        WindowBase::stopHelpers();
    }

private:
    QTableView* list_ = nullptr;
    std::unique_ptr<StatementPickList> browse_;
    ColumnAutoSizeClass columns_;
};

} // namespace statement_picker_detail

void OVPickStatement(data::Session& session, fw::WindowEnvironment& environment)
{
    statement_picker_detail::StatementPickerWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
