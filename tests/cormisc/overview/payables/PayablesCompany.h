#pragma once
// A small company for the payables overview's tests: a fixed day, and one function per kind of
// row the overview reads; each row starts cleared and the test fills what its case is about.

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "tests/cormisc/overview/common/OverviewTestCompany.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corlane::cormisc::payablestest {

using overviewfixture::money;
using overviewfixture::Today;

class PayablesCompany : public overviewfixture::OverviewTestCompany {
public:
    template <class T>
    typename T::Record read(int key, const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = session().template access<T>();
        EXPECT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        EXPECT_EQ(table.tryFetch(key), 0);
        return table.rec();
    }

    void vendor(std::uint32_t id, const char* name, const std::function<void(data::APVENDOR::Record&)>& more = {})
    {
        add<data::APVENDOR>([&](data::APVENDOR::Record& row) {
            row.VendorID = id;
            row.VendorName = name;
            row.Type = "V";
            if (more)
                more(row);
        });
    }

    // A posted open invoice of `amount`, due `dueDaysAgo` days before today.
    void invoice(std::uint32_t id, std::uint32_t vendorId, const char* amount, int dueDaysAgo,
                 const std::function<void(data::APINV::Record&)>& more = {})
    {
        add<data::APINV>([&](data::APINV::Record& row) {
            row.InvoiceID = id;
            row.VendorID = vendorId;
            row.InvoiceNo = "INV" + std::to_string(id);
            row.Type = "T";
            row.PayStatusFlag = "O";
            row.Posted = 1;
            row.ApprovedAmount = money(amount);
            row.DueDate = Today - dueDaysAgo;
            row.INVOICEDATE = Today - dueDaysAgo - 30;
            if (more)
                more(row);
        });
    }

    data::APINV::Record storedInvoice(std::uint32_t id)
    {
        return read<data::APINV>(data::APINV::KeyInvoiceID, [&](data::APINV::Record& row) { row.InvoiceID = id; });
    }
};

} // namespace corlane::cormisc::payablestest
