#pragma once
// A station's user for the station tests: answers every question with one button, and may do
// something meanwhile (another station's write, or the timer's next tick, while the question is
// open).

#include "runtime/MessagePort.h"

#include <functional>
#include <utility>
#include <vector>

namespace corlane::host::testing {

class StationUserPort : public MessagePort {
public:
    int ask(const Message& message) override
    {
        asked.push_back(message);
        if (meanwhile)
            std::exchange(meanwhile, {})();
        return answer;
    }

    int answer = 1;
    std::function<void()> meanwhile;
    std::vector<Message> asked;
};

} // namespace corlane::host::testing
