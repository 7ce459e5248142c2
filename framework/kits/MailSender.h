#pragma once
// Sends messages in the background: each send runs sendMail on a worker thread, and its answer
// comes back through `deliver`, which the caller makes post onto its own thread's event loop
// (a queued call), so that the sent and failed handlers run between the caller's window events.
// The sender finishes the message under way before it is destroyed; its handlers are then not
// called.

#include "framework/kits/MailMessage.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace corlane::kits {

class MailSender {
public:
    using Deliver = std::function<void(std::function<void()>)>;
    using Sent = std::function<void(const MailMessage& message)>;
    using Failed = std::function<void(const std::string& error)>;

    explicit MailSender(Deliver deliver);
    ~MailSender();
    MailSender(const MailSender&) = delete;
    MailSender& operator=(const MailSender&) = delete;

    // Starts sending; false (nothing started) while another message is still under way.
    bool send(MailServer server, MailMessage message, Sent sent, Failed failed);
    // True from send() until its handler has run.
    bool busy() const { return busy_->load(); }

private:
    Deliver deliver_;
    std::shared_ptr<std::atomic<bool>> busy_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    std::thread worker_;
};

} // namespace corlane::kits
