#pragma once
// The framework's error handler: the failures of the showing table operations and the
// framework's standard messages, shown through the message port. The program makes one and
// hands it to every session and window; the library's start-up may adopt another in its place.

#include "cordata/ErrorHandler.h"
#include "runtime/MessagePort.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::fw {

// The standard messages by number. Procedures name 14, 25 and 31; the others are numbered here
// so that every standard message is thrown the same way.
enum class StandardMessage : int {
    DeleteIllegal = 14,   // a delete request to a window that does not delete
    InsertIllegal = 25,   // an insert request to a window that does not insert
    ChangeIllegal = 26,   // a change request to a window that only shows its record
    PutFailed = 31,       // writing the current record back failed
    RetrievalFailed = 40, // reading a record failed ("Record Retrieval Error")
    ViewOpenFailed = 41,  // opening a view failed ("View Open Error")
};

// What a message is about: the file (table or view) it names and the runtime's error.
struct MessageSubject {
    std::string file;      // "Process:View", "ConvertLog"
    int errorCode = 0;     // ERRORCODE()
    std::string errorText; // ERROR()
};

class ErrorClass : public data::ErrorHandler {
public:
    explicit ErrorClass(MessagePort& port) : port_(port) {}

    // A window names its procedure when it opens and calls setProcedureName() without a name
    // when it closes; nested windows stack, so the name of the window below comes back.
    void setProcedureName(std::string_view name);
    void setProcedureName();
    // The innermost procedure's name; blank when no window is open.
    std::string procedureName() const;

    // Shows standard message `number` about `subject`; answers the button chosen.
    int throwMessage(StandardMessage number, const MessageSubject& subject = {});

    // The showing forms' failures: a failed read as the record-retrieval warning naming the
    // table, any other as "<error text> <operation> <table>" ("Creates Duplicate Key Inserting
    // GLTrans"). The caption is the procedure's name.
    void tableError(const data::TableDef& table, int code, std::string_view operation,
                    std::string_view errorText) override;

private:
    int show(Message message);

    MessagePort& port_;
    std::vector<std::string> procedures_;
};

// The text and caption of a standard message with its subject filled in (for the error class
// and for tests).
Message standardMessage(StandardMessage number, const MessageSubject& subject);

} // namespace corlane::fw
