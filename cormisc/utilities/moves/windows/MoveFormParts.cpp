/*
 * Builds small widgets and one message for forms that lay out their own frames. The widgets are
 * children of the frame and are found later by their equates, so callers need not keep or delete
 * them.
 */
#include "cormisc/utilities/moves/windows/MoveFormParts.h"

#include "cordata/Session.h"
#include "framework/WindowBase.h"
#include "runtime/MessagePort.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace corlane::cormisc {

void addOkCancelButtons(QDialog& frame, QBoxLayout& layout, std::string_view cancelEquate)
{
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), &frame);
    fw::WindowBase::setEquate(*ok, "?OK");
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &frame);
    fw::WindowBase::setEquate(*cancel, cancelEquate);
    // The stretch comes first and takes the spare width, which pushes both buttons to the right.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout.addLayout(buttons);
}

void addLookupButton(QDialog& frame, QGridLayout& grid, int row, int column, std::string_view equate, bool shown)
{
    auto* lookup = new QPushButton(QStringLiteral("..."), &frame);
    // Without focus of its own, the button leaves the cursor in the entry when it is pressed.
    lookup->setFocusPolicy(Qt::NoFocus);
    lookup->setVisible(shown);
    fw::WindowBase::setEquate(*lookup, equate);
    grid.addWidget(lookup, row, column);
}

QLabel* newDescriptionLabel(QDialog& frame)
{
    auto* description = new QLabel(&frame);
    description->setMinimumWidth(description->fontMetrics().averageCharWidth() * 40);
    return description;
}

// The answer of the message is dropped, since nothing is decided here.
void warnOfMoveProblem(data::Session& session, const std::string& caption, const std::string& text)
{
    Message message;
    message.caption = caption;
    message.text = text;
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

} // namespace corlane::cormisc
