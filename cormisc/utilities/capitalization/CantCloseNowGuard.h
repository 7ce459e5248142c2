#pragma once
// Holds WE:CantCloseNow raised while a capitalization window is open: the counter goes up when
// the guard is made and down when it is released or destroyed, whatever the window's framework
// answered on its way out. Windows on several threads raise and lower the one counter, so every
// change is an atomic add on it.

#include "cordata/Globals.h"

#include <atomic>
#include <cstdint>

namespace corlane::cormisc {

class CantCloseNowGuard {
public:
    explicit CantCloseNowGuard(data::Globals& globals) : counter_(&globals.WE_CantCloseNow)
    {
        std::atomic_ref<std::int32_t>(*counter_).fetch_add(1);
    }
    ~CantCloseNowGuard() { release(); }
    CantCloseNowGuard(const CantCloseNowGuard&) = delete;
    CantCloseNowGuard& operator=(const CantCloseNowGuard&) = delete;

    // Lowers the counter now; later calls, and the destructor, do nothing more.
    void release()
    {
        if (counter_ == nullptr)
            return;
        std::atomic_ref<std::int32_t>(*counter_).fetch_sub(1);
        counter_ = nullptr;
    }

private:
    std::int32_t* counter_;
};

} // namespace corlane::cormisc
