// Which vouchers a check posting can e-mail: pay stubs once a line of the journal names an
// employee; remittance vouchers only when a vendor's line has its image attached as a "GLTrans"
// document; otherwise none.

#include "cormisc/utilities/logtools/EmailVouchers.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "tests/cormisc/utilities/logtools/LogToolsCompany.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

class EmailVouchersTest : public ::testing::Test {
protected:
    void line(std::int32_t journal, std::int32_t id, std::int32_t employee, std::int32_t vendor)
    {
        company.add<data::GLTRANS>([=](data::GLTRANS::Record& row) {
            row.RecordID = id;
            row.JournalNo = journal;
            row.EmployeeID = employee;
            row.VendorID = vendor;
        });
    }

    void image(const char* type, std::int32_t id)
    {
        company.add<data::IMAGES>([=](data::IMAGES::Record& row) {
            row.Type = type;
            row.NumericID = id;
        });
    }

    testing::LogToolsCompany company;
};

TEST_F(EmailVouchersTest, TheKindFollowsTheJournalsLinesAndTheVendorsVoucherImages)
{
    line(1, 10, 7, 0);  // a pay check
    line(2, 20, 0, 12); // a payables check with its voucher
    image("GLTrans", 20);
    line(3, 30, 0, 12); // a payables check whose number only another kind of document shares
    image("APInv", 30);
    line(4, 40, 7, 0);  // a pay line, then a vendor's line without a voucher
    line(4, 41, 0, 12);
    line(5, 50, 0, 0);  // neither
    line(6, 60, 0, 12); // the voucher on the second vendor line
    line(6, 61, 0, 13);
    image("GLTrans", 61);

    struct Case {
        std::int32_t journal;
        const char* kind;
    };
    for (const Case c : {Case{1, PayrollVouchers}, Case{2, PayablesVouchers}, Case{3, ""}, Case{4, ""}, Case{5, ""},
                         Case{6, PayablesVouchers}, Case{99, ""}}) {
        SCOPED_TRACE(c.journal);
        EXPECT_EQ(emailVoucherKind(company.session(), c.journal), c.kind);
    }
}

} // namespace
} // namespace corlane::cormisc
