// Filing a batch card authorisation as a posted one: linked by the posting type, its card number
// masked under the installation's key (or fully masked without one), the batch-only fields left
// out, and a failed insert reported so that the caller keeps the batch row.

#include "ARVoidCompany.h"

#include "cormisc/posting/sources/receivables/CardNumber.h"
#include "cormisc/posting/sources/receivables/CardNumberKeyFile.h"
#include "cormisc/posting/sources/receivables/MakeCSAuth.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace arvoidcardauthtest {

class ARVoidCardAuthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.startRunLog();
        setInstallationValue("demo installation value");
        company.systemsRow().CardNumberMode = 1;
        ASSERT_EQ(company.session().access<data::SYSTEMS>().tryUpdate(), 0);
        company.session().rec<data::ARRCPT>().ReceiptNumber = 81;
        company.session().rec<data::ARINV>().InvoiceID = 40;
    }

    void setInstallationValue(const std::string& value)
    {
        ASSERT_FALSE(writeCardNumberKey(company.dataFolder(), value));
    }

    // A batch authorisation of `clearNumber`, enciphered as the entry form stores it, in the
    // CSAUTHB buffer.
    void batchAuthorisation(const std::string& clearNumber)
    {
        data::CSAUTHB::Record& batch = company.session().rec<data::CSAUTHB>();
        company.session().access<data::CSAUTHB>().clear();
        batch.RecordID = 5;
        batch.InvoiceID = 17;
        batch.ReceiptID = 18;
        batch.HeaderID = 19;
        batch.Date = makeDate(3, 14, 2026);
        batch.Time = makeTime(10, 30, 15);
        const auto keys = cardNumberKeys("demo installation value", batch.Date, batch.Time);
        ASSERT_TRUE(keys);
        batch.CardNumber = encipherCardNumber(*keys, clearNumber);
        batch.Amount = dec("250.00");
        batch.CardInfo1 = "Ann Baker";
        batch.AuthCode = "A77";
        batch.CardInfo6 = "batch only 6";
        batch.CardInfo7 = "batch only 7";
        batch.CardInfo9 = "forty characters of free text";
        batch.CardInfo10 = "info 10";
    }

    ARVoidCompany company;
};

TEST_F(ARVoidCardAuthTest, LinksByPostingTypeAndKeepsOnlyTheLastFourDigits)
{
    struct Case {
        std::uint8_t postType;
        std::int32_t receiptId;
        std::int32_t invoiceId;
    };
    const Case cases[] = {
        {PostType::ARInvoices, 81, 40},
        {PostType::ARInvoices + PostType::ProgramStarted, 81, 40},
        {PostType::ARReceipts, 81, 0},
        {PostType::ARReceiptVoid, 81, 0},
    };
    for (const Case& c : cases) {
        company.globals().POSTTYPE = c.postType;
        batchAuthorisation("4111111111111111");
        EXPECT_TRUE(MakeCSAuth(*company.run));
        const data::CSAUTH::Record posted = company.session().rec<data::CSAUTH>();
        EXPECT_EQ(posted.ReceiptID, c.receiptId) << int(c.postType);
        EXPECT_EQ(posted.InvoiceID, c.invoiceId) << int(c.postType);
        EXPECT_EQ(posted.HeaderID, 0) << int(c.postType);
        EXPECT_EQ(posted.CardNumber.str(), "xxxxxxxxxxxx1111");
        EXPECT_EQ(posted.Amount, dec("250.00"));
        EXPECT_EQ(posted.CardInfo1.str(), "Ann Baker");
        EXPECT_EQ(posted.AuthCode.str(), "A77");
        EXPECT_EQ(posted.CardInfo9.str(), "forty characters of free text");
        EXPECT_EQ(posted.CardInfo10.str(), "info 10");
        EXPECT_EQ(posted.Date, makeDate(3, 14, 2026));
        EXPECT_TRUE(posted.CardInfo6.empty());
        EXPECT_TRUE(posted.CardInfo7.empty());
    }
    const std::vector<data::CSAUTH::Record> rows = company.all<data::CSAUTH>();
    ASSERT_EQ(rows.size(), std::size(cases));
    EXPECT_NE(rows[0].RecordID, rows[1].RecordID);
    EXPECT_EQ(company.errorsLogged(), std::vector<std::string>{});
}

TEST_F(ARVoidCardAuthTest, AFifteenDigitCardKeepsElevenMasksAlsoInModeTwo)
{
    company.globals().POSTTYPE = PostType::ARInvoices;
    batchAuthorisation("378282246310005");
    ASSERT_TRUE(MakeCSAuth(*company.run));
    EXPECT_EQ(company.session().rec<data::CSAUTH>().CardNumber.str(), "xxxxxxxxxxx0005");

    company.systemsRow().CardNumberMode = 2;
    batchAuthorisation("378282246310005");
    company.session().rec<data::CSAUTHB>().CardNumber = "378282246310005";
    ASSERT_TRUE(MakeCSAuth(*company.run));
    EXPECT_EQ(company.session().rec<data::CSAUTH>().CardNumber.str(), "xxxxxxxxxxx0005");
}

// Without the installation's key nothing of the number can be read back: the run log says so and
// the posted row holds only "x"; no digit of the card is logged.
TEST_F(ARVoidCardAuthTest, AMissingInstallationKeyIsLoggedAndTheNumberFullyMasked)
{
    company.globals().POSTTYPE = PostType::ARInvoices;
    batchAuthorisation("4111111111111111");
    setInstallationValue("");
    ASSERT_TRUE(MakeCSAuth(*company.run));
    const std::string kept = company.session().rec<data::CSAUTH>().CardNumber.str();
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(kept.find_first_not_of('x'), std::string::npos) << kept;
    const std::vector<std::string> errors = company.errorsLogged();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Missing three Keys for 3DES Encrytion."), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("1111"), std::string::npos);
}

// A stored number that is not a cipher (cut, or written by hand) cannot be read back either: the
// run log names the authorization, and the posted row holds only "x".
TEST_F(ARVoidCardAuthTest, ADamagedEncipheredNumberIsLoggedAndTheNumberFullyMasked)
{
    company.globals().POSTTYPE = PostType::ARInvoices;
    batchAuthorisation("4111111111111111");
    // Cut by one hexadecimal digit.
    const std::string cipher = company.session().rec<data::CSAUTHB>().CardNumber.str();
    company.session().rec<data::CSAUTHB>().CardNumber = cipher.substr(0, cipher.size() - 1);
    ASSERT_TRUE(MakeCSAuth(*company.run));
    const std::string kept = company.session().rec<data::CSAUTH>().CardNumber.str();
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(kept.find_first_not_of('x'), std::string::npos) << kept;
    const std::vector<std::string> errors = company.errorsLogged();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("card authorization 5 is damaged and cannot be deciphered. MakeCSAuth04"),
              std::string::npos)
        << errors[0];
}

TEST_F(ARVoidCardAuthTest, AFailedInsertIsLoggedAndAnsweredSoThatTheBatchRowStays)
{
    company.globals().POSTTYPE = PostType::ARInvoices;
    company.refuseInserts(data::CSAUTH::def());
    batchAuthorisation("4111111111111111");
    EXPECT_FALSE(MakeCSAuth(*company.run));
    EXPECT_TRUE(company.all<data::CSAUTH>().empty());
    const std::vector<std::string> errors = company.errorsLogged();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Error Inserting CSAuth record, MakeCSAuth02"), std::string::npos) << errors[0];
}

} // namespace arvoidcardauthtest
} // namespace corlane::cormisc::testing
