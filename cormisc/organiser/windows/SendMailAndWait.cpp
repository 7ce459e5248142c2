/*
 * Sends one message and returns once the mail sender has answered, by running a local event loop
 * that either callback ends.
 */
#include "cormisc/organiser/windows/SendMailAndWait.h"

#include "framework/kits/MailSender.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>

namespace corlane::cormisc {

kits::MailResult sendMailAndWait(const kits::MailServer& server, const kits::MailMessage& message)
{
    QEventLoop loop;
    kits::MailResult result;
    // Answers are posted to the loop's thread, so the callbacks run inside exec and may write to
    // the local result.
    kits::MailSender sender([&loop](std::function<void()> call) {
        QMetaObject::invokeMethod(&loop, std::move(call), Qt::QueuedConnection);
    });
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool started = sender.send(
        server, message,
        [&](const kits::MailMessage&) {
            result.sent = true;
            loop.quit();
        },
        [&](const std::string& error) {
            result.error = error;
            loop.quit();
        });
    // If nothing started, no callback would end the loop, so it is not entered.
    if (started)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    return result;
}

} // namespace corlane::cormisc
