/*
 * Makes the calculation procedures callable by name by adding each one to a registry with a title
 * and a handler that turns generic argument values into typed calls. APCALC needs the most work:
 * its buffer travels as separate arguments, which callAPCALC gathers into a PassQueue and spreads
 * out again afterwards. The signature, the argument positions and figuresInOrder must therefore
 * agree on one order.
 */
#include "cormisc/frame/calculations/CalculationProcedures.h"

#include "cordata/Session.h"
#include "cormisc/frame/calculations/APCalc.h"
#include "cormisc/frame/calculations/DesEncryption.h"
#include "cormisc/frame/calculations/GLTransDescription.h"
#include "cormisc/frame/calculations/Num2WordsFrench.h"
#include "framework/core/ProcedureRegistry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace corlane::cormisc {

namespace {

// Sizes the name list and bounds both copy loops, so it must change together with figuresInOrder
// and the names.
constexpr std::size_t FigureCount = 13;
// APCALC's arguments: the invoice id, the figures, the limits id.
constexpr std::size_t FirstFigure = 1;
// Works out as 1 + 13 = 14: argument 0 is the invoice id, 1 to 13 are the figures and 14 is the
// limits id.
constexpr std::size_t LimitArgument = FirstFigure + FigureCount;

// PASSQUEUE's amounts in their order.
std::vector<std::reference_wrapper<PassQueue::Amount>> figuresInOrder(PassQueue& figures)
{
    // The wrappers point into `figures`, which must outlive the returned list.
    return {figures.OpenBalance, figures.TotalPaid,   figures.DiscountAvailable, figures.RetentionHeld,
            figures.AmountDue,   figures.Aging[0],    figures.Aging[1],          figures.Aging[2],
            figures.Aging[3],    figures.Aging[4],    figures.Days91To120,       figures.PaidToDate,
            figures.ToBePosted};
}

fw::ProcedureSignature apCalcSignature()
{
    // Names match figures by position alone: "Aging1", at index 5, stands for Aging[0] and arrives
    // as argument 6.
    const char* const names[FigureCount] = {"OpenBalance", "TotalPaid", "DiscountAvailable", "RetentionHeld",
                                            "AmountDue",   "Aging1",    "Aging2",            "Aging3",
                                            "Aging4",      "Aging5",    "Days91To120",       "PaidToDate",
                                            "ToBePosted"};
    fw::ProcedureSignature signature;
    signature.parameters.push_back(fw::wholeParameter<std::uint32_t>("invoiceId"));
    for (const char* name : names)
        signature.parameters.push_back(fw::byReference(fw::decimalParameter(name, 11, 2)));
    signature.parameters.push_back(fw::wholeParameter<std::uint32_t>("limitId"));
    return signature;
}

fw::ProcedureValue callAPCALC(data::Session& session, std::vector<fw::ProcedureValue>& arguments)
{
    PassQueue figures;
    std::vector<std::reference_wrapper<PassQueue::Amount>> fields = figuresInOrder(figures);
    // The caller's present amounts are loaded first because APCALC adds to what it finds; starting
    // from an empty buffer would lose the totals of earlier invoices.
    for (std::size_t i = 0; i < FigureCount; ++i)
        fields[i].get() = arguments[FirstFigure + i].decimal();
    const auto limitId = static_cast<std::uint32_t>(arguments[LimitArgument].wholeNumber());
    // 0 has to become an empty optional here, since APCALC takes any id it is given, 0 included,
    // as a row to read.
    APCALC(session, static_cast<std::uint32_t>(arguments[0].wholeNumber()), figures,
           limitId == 0 ? std::nullopt : std::optional<std::uint32_t>(limitId));
    // Runs even when APCALC stopped at a failed read; the figures are then unchanged, and the
    // caller gets back the amounts it passed in.
    for (std::size_t i = 0; i < FigureCount; ++i)
        arguments[FirstFigure + i].decimal() = fields[i].get();
    return {};
}

} // namespace

void registerCalculationProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("APCALC", "AP Invoice Figures", apCalcSignature(),
                 [](data::Session& session, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     return callAPCALC(session, arguments);
                 });
    // The empty list declares no parameters, and the whole number is the type of the result.
    registry.add("APCALCINV", "AP Invoice Figures (Unused)", {{}, fw::ValueType::WholeNumber},
                 [](data::Session&, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>&) {
                     return fw::ProcedureValue::ofWholeNumber(APCALCINV());
                 });
    // This procedure and the next take nothing but the session, so they are added without a
    // signature and with a handler that receives no arguments.
    registry.add("GLTRANSDESCRIPTION", "GL Transaction Source Text",
                 [](data::Session& session, fw::WindowEnvironment&) { GLTRANSDESCRIPTION(session); });
    registry.add("NUM2WORDSFRENCH", "Amount in French Words",
                 [](data::Session& session, fw::WindowEnvironment&) { NUM2WORDSFRENCH(session); });
    // The parameters keep DES_ENCRYPTION's own order, with key3 first and key1 after the mode. The
    // handler passes them on by position, so reordering the list alone would put keys in the wrong
    // places.
    registry.add("DES_ENCRYPTION", "Triple-DES Cipher",
                 {{fw::textParameter("data"), fw::textParameter("key3"), fw::textParameter("key2"),
                   fw::wholeParameter<std::uint8_t>("mode"), fw::textParameter("key1")},
                  fw::ValueType::Text},
                 [](data::Session&, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     // String<100> matches the 100 bytes that DES_ENCRYPTION returns. An exception
                     // from the cipher is not caught here and passes to whoever invoked the
                     // handler.
                     return fw::ProcedureValue::ofText(String<100>(
                         DES_ENCRYPTION(arguments[0].text().padded(), arguments[1].text().padded(),
                                        arguments[2].text().padded(),
                                        static_cast<std::uint8_t>(arguments[3].wholeNumber()),
                                        arguments[4].text().padded())));
                 });
}

} // namespace corlane::cormisc
