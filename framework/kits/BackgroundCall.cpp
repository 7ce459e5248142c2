#include "framework/kits/BackgroundCall.h"

namespace corlane::kits {

BackgroundCall::BackgroundCall(Deliver deliver) : deliver_(std::move(deliver)) {}

BackgroundCall::~BackgroundCall()
{
    alive_->store(false);
    if (worker_.joinable())
        worker_.join();
}

bool BackgroundCall::startErased(std::function<std::function<void()>()> work)
{
    if (busy_->exchange(true))
        return false;
    if (worker_.joinable())
        worker_.join();
    worker_ = std::thread([deliver = deliver_, busy = busy_, alive = alive_, work = std::move(work)] {
        std::function<void()> answer = work();
        deliver([busy, alive, answer = std::move(answer)] {
            busy->store(false);
            if (alive->load())
                answer();
        });
    });
    return true;
}

} // namespace corlane::kits
