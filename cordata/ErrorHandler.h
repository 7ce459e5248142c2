#pragma once
// What the showing form of a table operation reports a failure through. The framework's error
// class implements it for the windows; MessageErrorHandler is the plain default.

#include "cordata/Dictionary.h"

#include <string_view>

namespace corlane {
class MessagePort;
}

namespace corlane::data {

class ErrorHandler {
public:
    virtual ~ErrorHandler() = default;
    // `operation` is the step that failed as the window texts name it ("Inserting", "Saving",
    // "Deleting", "Autoincrementing", "Opening", "Fetching", "Reading"); `errorText` is ERROR()
    // of the failure (for a database error it carries SQLite's message).
    virtual void tableError(const TableDef& table, int code, std::string_view operation,
                            std::string_view errorText) = 0;
};

// Shows "<error text> <operation> <table>" ("Creates Duplicate Key Inserting GLTrans") through
// the message port, with an exclamation icon and an OK button.
class MessageErrorHandler : public ErrorHandler {
public:
    explicit MessageErrorHandler(MessagePort& port) : port_(port) {}
    void tableError(const TableDef& table, int code, std::string_view operation,
                    std::string_view errorText) override;

private:
    MessagePort& port_;
};

} // namespace corlane::data
