#pragma once
// A session's transaction where it begins and ends in one function: rolled back when the object
// goes out of scope without commit().
//
//   Transaction transaction(session);
//   if (int code = transaction.begin(5, {&GLTRANS::def(), &SYSTEMS::def()})) return code;
//   ... writes ...
//   return transaction.commit();

#include "cordata/Dictionary.h"

#include <initializer_list>
#include <vector>

namespace corlane::data {

class Session;

class Transaction {
public:
    explicit Transaction(Session& session) : session_(session) {}
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // The session's logout; its error code.
    int begin(int seconds, std::initializer_list<const TableDef*> tables);
    int begin(int seconds, const std::vector<const TableDef*>& tables);
    int commit();
    int rollback();
    bool active() const { return active_; }

private:
    Session& session_;
    bool active_ = false;
};

} // namespace corlane::data
