/*
 * Shows a message as a modal QMessageBox and waits for the answer, a button position counted from
 * 1. The message's text, icon and button list are translated by the helpers first; ask() then adds
 * the buttons in order and finds the clicked one by comparing pointers. The globals are held by
 * reference and read at each question, so they must outlive the port, and a change to the beep
 * setting counts from the next message.
 */
#include "framework/QtMessagePort.h"

#include "framework/DialogOwner.h"

#include "cordata/Globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <vector>

namespace corlane::fw {

namespace {

QString messageText(const std::string& text)
{
    // "|" starts a new line, so "||" leaves an empty one.
    return QString::fromStdString(text).replace(u'|', u'\n');
}

// The button texts left to right; "&" stays, Qt reads it as the access key too.
std::vector<QString> buttonTexts(const std::string& buttons)
{
    std::vector<QString> texts;
    // Splitting an empty text would give one button without a label, so a message without buttons
    // gets OK. The list is therefore never empty, which ask() relies on when it indexes it.
    if (buttons.empty())
        return {QStringLiteral("&OK")};
    for (const QString& text : QString::fromStdString(buttons).split(u'|'))
        texts.push_back(text);
    return texts;
}

void setIcon(QMessageBox& box, const Message& message)
{
    switch (message.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Exclamation:
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Cross:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Tick:
        // QMessageBox has no tick among its own icons, so the style's apply picture is used.
        box.setIconPixmap(box.style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
        break;
    case MessageIcon::File: {
        // An icon file that cannot be read leaves the box without a picture: the text still says
        // everything.
        const QPixmap picture(QString::fromStdString(message.iconFile));
        if (!picture.isNull())
            box.setIconPixmap(picture);
        break;
    }
    }
}


} // namespace

// An empty function is replaced here, so beep_ can be called without a check.
QtMessagePort::QtMessagePort(const data::Globals& globals, std::function<void()> beep)
    : globals_(globals), beep_(beep ? std::move(beep) : std::function<void()>(&QApplication::beep))
{
}

int QtMessagePort::ask(const Message& message)
{
    if (globals_.GLO_AUDIBLEBEEPS != 0)
        beep_();

    QMessageBox box(dialogOwner());
    box.setWindowTitle(QString::fromStdString(message.caption));
    box.setText(messageText(message.text));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setIcon(box, message);

    std::vector<QPushButton*> buttons;
    // All buttons share one role, so the role cannot tell which was pressed; the stored pointers
    // do.
    for (const QString& text : buttonTexts(message.buttons))
        buttons.push_back(box.addButton(text, QMessageBox::AcceptRole));
    const int count = static_cast<int>(buttons.size());
    // Positions out of range fall back to the first button for Enter and the last for Esc: with
    // "&Yes|&No" and both given as 0, Enter answers 1 and Esc answers 2.
    const int defaultButton = message.defaultButton >= 1 && message.defaultButton <= count ? message.defaultButton : 1;
    const int escapeButton = message.escapeButton >= 1 && message.escapeButton <= count ? message.escapeButton : count;
    box.setDefaultButton(buttons[static_cast<std::size_t>(defaultButton - 1)]);
    box.setEscapeButton(buttons[static_cast<std::size_t>(escapeButton - 1)]);

    box.exec();
    for (int position = 1; position <= count; ++position)
        if (box.clickedButton() == buttons[static_cast<std::size_t>(position - 1)])
            return position;
    // Reached when the box closed without one of these buttons being recorded as clicked; that
    // counts as Esc.
    return escapeButton;
}

} // namespace corlane::fw
