#include "framework/kits/MailSender.h"

#include "framework/kits/SmtpSend.h"

#include <utility>

namespace corlane::kits {

MailSender::MailSender(Deliver deliver) : deliver_(std::move(deliver)) {}

MailSender::~MailSender()
{
    alive_->store(false);
    if (worker_.joinable())
        worker_.join();
}

bool MailSender::send(MailServer server, MailMessage message, Sent sent, Failed failed)
{
    if (busy_->exchange(true))
        return false;
    if (worker_.joinable())
        worker_.join();
    worker_ = std::thread([deliver = deliver_, busy = busy_, alive = alive_, server = std::move(server),
                           message = std::move(message), sent = std::move(sent), failed = std::move(failed)] {
        MailResult result = sendMail(server, message);
        deliver([busy, alive, message, result = std::move(result), sent, failed] {
            busy->store(false);
            if (!alive->load())
                return;
            if (result.sent)
                sent(message);
            else
                failed(result.error);
        });
    });
    return true;
}

} // namespace corlane::kits
