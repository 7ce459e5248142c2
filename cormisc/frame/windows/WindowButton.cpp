/*
 * Creates push buttons as children of the window's frame, which therefore owns and deletes them,
 * and names each by its equate.
 */
#include "cormisc/frame/windows/WindowButton.h"

#include "framework/WindowBase.h"

#include <QIcon>
#include <QPushButton>
#include <QString>

namespace corlane::cormisc {

QPushButton* makeButton(QWidget& frame, const char* equate, const char* text, const char* tip,
                        const char* status)
{
    auto* button = new QPushButton(QString::fromUtf8(text), &frame);
    fw::WindowBase::setEquate(*button, equate);
    button->setToolTip(QString::fromUtf8(tip));
    button->setStatusTip(QString::fromUtf8(status));
    return button;
}

QPushButton* makeTrainingButton(QWidget& frame)
{
    QPushButton* training = makeButton(frame, "?TRAINING", "", "Play training video", "");
    training->setIcon(QIcon(QStringLiteral(":/icons/training.ico")));
    // The button is made without a caption, so a null icon would leave it blank; the word is set
    // only then.
    if (training->icon().isNull())
        training->setText(QStringLiteral("Training"));
    return training;
}

} // namespace corlane::cormisc
