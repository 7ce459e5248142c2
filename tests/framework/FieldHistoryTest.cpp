// Field history on any window: the history key recalls what a field held when the window last
// saved; nothing before a save, nothing into a read-only field, nothing from another procedure.

#include "framework/FieldHistory.h"

#include "SampleWindows.h"
#include "TestProgram.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace corlane::fw::testing {
namespace {

constexpr int GraveHistoryKey = CtrlKeyCode + GraveAccentKeyCode; // 704

// A phone form whose entries keep a history under the key Ctrl+`.
struct RememberingPhoneForm : PhoneForm {
    RememberingPhoneForm(data::Session& session, WindowEnvironment& environment, std::string name)
        : PhoneForm(session, environment, std::move(name))
    {
        history.setKey(GraveHistoryKey);
        history.add("?PHO:Extension");
        history.add("PHO:Description");
    }
    FieldHistory history{*this};
};

std::string recalled(PhoneForm& form, const char* equate)
{
    form.select(equate);
    form.pressKey(Qt::Key_QuoteLeft, Qt::ControlModifier);
    return form.control<QLineEdit>(equate)->text().toStdString();
}

TEST(FieldHistoryTest, TheKeyRecallsWhatTheFieldHeldWhenTheWindowLastSaved)
{
    TestProgram program;
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        auto& form = static_cast<RememberingPhoneForm&>(window);
        form.extension->setText(QStringLiteral("301"));
        EXPECT_EQ(recalled(form, "?PHO:Extension"), "301"); // nothing saved yet
        form.description->setText(QStringLiteral("Main office"));
        form.history.save();
        form.extension->setText(QStringLiteral("302"));
        window.press("?OK");
    });
    RememberingPhoneForm first(*program.session, program.environment, "UpdatePhoneNumber");
    first.run();

    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        auto& form = static_cast<RememberingPhoneForm&>(window);
        EXPECT_EQ(recalled(form, "?PHO:Extension"), "301");
        form.description->setReadOnly(true);
        EXPECT_EQ(recalled(form, "?PHO:Description"), "");
        form.description->setReadOnly(false);
        EXPECT_EQ(recalled(form, "?PHO:Description"), "Main office");
        window.press("?OK");
    });
    RememberingPhoneForm second(*program.session, program.environment, "UpdatePhoneNumber");
    second.run();

    program.script.on("UpdateFaxNumber", [](WindowBase& window) {
        EXPECT_EQ(recalled(static_cast<PhoneForm&>(window), "?PHO:Extension"), "");
        window.press("?OK");
    });
    RememberingPhoneForm other(*program.session, program.environment, "UpdateFaxNumber");
    other.run();
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace
} // namespace corlane::fw::testing
