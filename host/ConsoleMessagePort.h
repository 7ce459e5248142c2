#pragma once
// The message port of the host while it runs without windows: each message is printed with its
// caption and answered with its default button.

#include "runtime/MessagePort.h"

#include <ostream>

namespace corlane::host {

class ConsoleMessagePort : public MessagePort {
public:
    explicit ConsoleMessagePort(std::ostream& out) : out_(out) {}
    int ask(const Message& message) override;

private:
    std::ostream& out_;
};

} // namespace corlane::host
