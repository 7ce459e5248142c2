/*
 * Holds the steps that the envelope and label forms have in common. The font and title helpers run
 * while a form is open and tell it by a bool whether to go on. printSavedFormat runs after the
 * form has closed on a saved row and hands the row's id to the report through the session globals.
 */
#include "cormisc/envelopes/windows/FormatFormParts.h"

#include "cordata/Session.h"
#include "cormisc/envelopes/EnvelopeReports.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <cmath>

namespace corlane::cormisc {

bool chooseFormatFont(fw::WindowEnvironment& environment, FormatFont& font)
{
    fw::FontChoice choice;
    // A blank typeface opens the dialog on Arial, and the size is rounded to a whole number, so
    // 10.5 is offered as 11.
    choice.typeface = clip(font.name).empty() ? "Arial" : clip(font.name);
    choice.size = static_cast<int>(std::lround(font.size.toDouble()));
    choice.style = font.style;
    choice.colour = font.color;
    if (!environment.dialogs().chooseFont("Choose Font Attributes", choice))
        return false;
    font = {choice.typeface, Decimal(choice.size), choice.colour, choice.style};
    return true;
}

bool formatTitleGiven(data::Session& session, QWidget& title)
{
    // A widget that is not a line edit gives a null entry here and is refused like a blank title.
    const auto* entry = qobject_cast<QLineEdit*>(&title);
    if (entry != nullptr && !clip(entry->text().toStdString()).empty())
        return true;
    Message message;
    message.caption = "Missing Title";
    message.text = "Please supply a title.";
    message.icon = MessageIcon::Information;
    message.buttons = "&OK";
    session.context().messages().ask(message);
    title.setFocus(Qt::OtherFocusReason);
    return false;
}

void printSavedFormat(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry,
                      std::uint32_t limitId, FormatKind kind)
{
    data::Globals& globals = session.globals();
    globals.DECIMALVARIABLE = Decimal(limitId);
    const char* report = kind == FormatKind::Envelope ? PrintEnvelopeName : PrintLabelName;
    if (registry.find(report) != nullptr)
        registry.call(report, session, environment);
    // Preview is switched back on even when no report was registered under the name.
    if (globals.GLO_PRINTPREVIEW == 0)
        globals.GLO_PRINTPREVIEW = 1;
}

QString formatInches(std::int32_t thousandths)
{
    return QString::fromStdString((Decimal(thousandths) / Decimal(1000)).toString(3));
}

} // namespace corlane::cormisc
