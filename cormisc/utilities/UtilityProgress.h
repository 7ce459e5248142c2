#pragma once
// How far a utility's run got: the rows it will read (total) and the rows read so far (done), as
// a percentage for the window's progress bar. A run counts its rows; the window, or a test, hears
// of each step through the listener. A run over empty tables has no total and stays at 0 percent,
// so that no share of a zero total is ever taken.

#include <cstdint>
#include <functional>

namespace corlane::cormisc {

class UtilityProgress {
public:
    using Listener = std::function<void(double percent)>;

    void setListener(Listener listener) { listener_ = std::move(listener); }
    void start(std::int64_t total)
    {
        total_ = total;
        done_ = 0;
        tell();
    }
    void step()
    {
        ++done_;
        tell();
    }
    std::int64_t total() const { return total_; }
    std::int64_t done() const { return done_; }
    double percent() const
    {
        if (total_ <= 0)
            return 0.0;
        const double share = 100.0 * static_cast<double>(done_) / static_cast<double>(total_);
        return share > 100.0 ? 100.0 : share;
    }

private:
    void tell()
    {
        if (listener_)
            listener_(percent());
    }

    Listener listener_;
    std::int64_t total_ = 0;
    std::int64_t done_ = 0;
};

} // namespace corlane::cormisc
