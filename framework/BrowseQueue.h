#pragma once
// A browse list over an in-memory queue: each list field reads its value from an entry, the
// rows are the entries in queue order (a list that sorts sorts the queue, then reads it again),
// and a cell edited in place is written back into its entry.
//
//     BrowseQueue<TroubleEntry> list(*this, *control, troubleQueue);
//     list.addField("TQ:Account", [](const TroubleEntry& e) { return data::FieldValue(e.account.str()); });
//     list.addColumn("TQ:Account", "60L(2)|M~Account~@s12@");

#include "framework/BrowseList.h"
#include "framework/QueueSortOrder.h"
#include "runtime/Queue.h"

#include <cstdint>
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corlane::fw {

template <class Entry>
class BrowseQueue : public BrowseList {
public:
    using Reader = std::function<data::FieldValue(const Entry&)>;
    // Stores the text of an edited cell into the entry; false refuses it.
    using Writer = std::function<bool(Entry&, const std::string& text)>;

    BrowseQueue(WindowBase& window, QAbstractItemView& list, Queue<Entry>& queue)
        : BrowseList(window, list), queue_(queue)
    {
    }

    Queue<Entry>& queue() { return queue_; }

    using BrowseList::addField;
    // A field read from each entry.
    int addField(std::string_view name, Reader read)
    {
        const int field = addField(name);
        readers_.resize(static_cast<std::size_t>(fieldCount()));
        readers_[static_cast<std::size_t>(field)] = std::move(read);
        return field;
    }
    // How a cell of the field, edited in place, is written into its entry.
    void setFieldWriter(std::string_view name, Writer write)
    {
        const int field = addField(name);
        writers_.resize(static_cast<std::size_t>(fieldCount()));
        writers_[static_cast<std::size_t>(field)] = std::move(write);
    }
    // What a double-click or Enter on a row does.
    void onActivated(std::function<void()> action) { activated_ = std::move(action); }

    // Sorts the queue by order terms over the list's fields (a term naming no field of the list
    // is skipped; entries equal in every term keep their order) and reads it again.
    bool sortRows(std::string_view orderText) override
    {
        struct Term {
            std::size_t reader;
            QueueSortTerm term;
        };
        std::vector<Term> terms;
        for (QueueSortTerm& term : queueSortTerms(orderText)) {
            const int field = fieldIndex(term.field);
            if (field >= 0 && static_cast<std::size_t>(field) < readers_.size() && readers_[static_cast<std::size_t>(field)])
                terms.push_back({static_cast<std::size_t>(field), std::move(term)});
        }
        if (terms.empty())
            return false;
        std::vector<Entry> entries = queue_.entries();
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            for (const Term& each : terms) {
                const int order = compareSortValues(readers_[each.reader](a), readers_[each.reader](b), each.term.upperCased);
                if (order != 0)
                    return each.term.descending ? order > 0 : order < 0;
            }
            return false;
        });
        queue_.free();
        for (Entry& entry : entries) {
            queue_.buffer = std::move(entry);
            queue_.add();
        }
        resetFromView();
        return true;
    }

    // The current row's entry into the queue's buffer (GET by position).
    bool fetchCurrent()
    {
        const int row = currentRow();
        return row >= 0 && queue_.get(static_cast<std::size_t>(row) + 1) == 0;
    }

protected:
    int openRows() override
    {
        next_ = 0;
        return 0;
    }

    int nextRow(BrowseRow& row) override
    {
        const std::vector<Entry>& entries = queue_.entries();
        if (next_ >= entries.size())
            return RecordNotAvailable;
        fill(row, entries[next_], next_);
        ++next_;
        return 0;
    }

    void closeRows() override {}

    bool countRows(std::int64_t& count) override
    {
        count = static_cast<std::int64_t>(queue_.records());
        return true;
    }

    bool storeCell(int row, int field, const std::string& text, const std::string&) override
    {
        const auto slot = static_cast<std::size_t>(field);
        if (slot >= writers_.size() || !writers_[slot] || queue_.get(static_cast<std::size_t>(row) + 1) != 0)
            return false;
        if (!writers_[slot](queue_.buffer, text) || queue_.put() != 0)
            return false;
        BrowseRow written;
        fill(written, queue_.buffer, static_cast<std::size_t>(row));
        finishRow(written);
        model().replaceRow(row, std::move(written));
        return true;
    }

    void activate() override
    {
        if (activated_)
            activated_();
    }

private:
    static constexpr int RecordNotAvailable = 33;

    void fill(BrowseRow& row, const Entry& entry, std::size_t position) const
    {
        row.rowIds = {static_cast<std::int64_t>(position) + 1};
        row.values.assign(static_cast<std::size_t>(fieldCount()), data::FieldValue(std::string()));
        for (std::size_t f = 0; f < readers_.size(); ++f)
            if (readers_[f])
                row.values[f] = readers_[f](entry);
    }

    Queue<Entry>& queue_;
    std::vector<Reader> readers_;
    std::vector<Writer> writers_;
    std::function<void()> activated_;
    std::size_t next_ = 0;
};

} // namespace corlane::fw
