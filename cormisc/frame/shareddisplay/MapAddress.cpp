/*
 * Turns record buffers into map addresses in two stages. mapPlaceOf and companyPlace copy a name
 * and address into a MapPlace, so that the rest works on plain strings without the session.
 * mapWebAddress then joins the encoded parts behind the service's host and cuts the result to its
 * greatest length. It takes the service text as given, so a caller passes the setting through
 * isMapService first.
 */
#include "cormisc/frame/shareddisplay/MapAddress.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVENDORALIAS.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace corlane::cormisc {

namespace {

constexpr std::size_t MaxWebAddress = 255;

// The state as the record stores it: two characters, blanks included.
std::string storedState(std::string_view state)
{
    // Two blanks are added before the cut, so an empty state gives two blanks, "N" gives "N " and
    // a longer text keeps its first two characters.
    return left(std::string(state) + "  ", 2);
}

MapPlace place(const FixedText& name, const FixedText& address, const FixedText& city, const FixedText& state,
               const FixedText& zip)
{
    return {clip(name.clip()), clip(address.clip()), clip(city.clip()), storedState(state.clip()), clip(zip.clip())};
}

// The empty name makes entityPart leave out the bracketed name altogether.
MapPlace placeWithoutName(const FixedText& address, const FixedText& city, const FixedText& state,
                          const FixedText& zip)
{
    return {{}, clip(address.clip()), clip(city.clip()), storedState(state.clip()), clip(zip.clip())};
}

// A template because APVENDOR and APVENDORALIAS are separate record types that share these field
// names.
template <class Vendor>
MapPlace vendorPlace(const Vendor& vendor)
{
    return {clip(vendor.VendorName.clip()), clip(vendor.Address.clip()), clip(vendor.City.clip()),
            storedState(vendor.State.clip()), clip(vendor.Zip.clip())};
}

// The parameter is unsigned so that the bytes of a UTF-8 character, 0x80 and above, do not compare
// as negative and pass for control characters. Those bytes and blanks answer false and stay as
// they are.
bool changesTheQuery(unsigned char c)
{
    if (c < 0x20 || c == 0x7f)
        return true;
    return std::string_view("%+=;&#\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string encoded(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (changesTheQuery(byte)) {
            result += '%';
            // The high half of the byte comes first: "&" is 0x26 and becomes "%26".
            result += hex[byte >> 4];
            result += hex[byte & 0x0f];
        } else {
            result += c;
        }
    }
    return result;
}

// The text without "#" and then without "&".
std::string withoutMarks(std::string_view text)
{
    std::string result(text);
    std::erase(result, '#');
    std::erase(result, '&');
    return result;
}

// The "%20" separators are joined on after encoding, since encoding them would turn their "%" into
// "%25". With map type "m", the name "A&B Co" at "1 Main #4", Reno, NV, 89501 gives "(AB Co)%201
// Main 4%20Reno%20NV%2089501&t=m".
std::string entityPart(const MapPlace& entity, std::string_view mapType)
{
    std::string part;
    const std::string name = withoutMarks(entity.name);
    if (!clip(name).empty())
        part += "(" + encoded(name) + ")%20";
    part += encoded(withoutMarks(entity.address)) + "%20" + encoded(withoutMarks(entity.city)) + "%20" +
            encoded(storedState(entity.state)) + "%20" + encoded(clip(entity.zip));
    return part + "&t=" + encoded(mapType);
}

// Unlike entityPart, this writes the brackets even around a blank name, and a "#" in the company's
// address survives as "%23".
std::string companyPart(const MapPlace& company)
{
    return "(" + encoded(clip(company.name)) + ")%20" + encoded(clip(company.address)) + "%20" +
           encoded(clip(company.city)) + "%20" + encoded(storedState(company.state)) + "%20" +
           encoded(clip(company.zip));
}

// Cut to the longest length that ends neither inside a character nor inside an escape.
std::string cutToLength(std::string address)
{
    if (address.size() <= MaxWebAddress)
        return address;
    std::size_t length = MaxWebAddress;
    // address[length] is the first byte to be dropped; if it continues a character, the cut moves
    // back to where that character starts.
    while (length > 0 && (static_cast<unsigned char>(address[length]) & 0xC0) == 0x80)
        --length; // not inside a UTF-8 character
    // An escape takes three characters. One that starts at 254 would need 257, so the cut moves to
    // 254; one that starts at 252 ends exactly at 255 and is kept. As the cut is at the end, the
    // map type is the first thing lost.
    const std::size_t escape = address.rfind('%', length - 1);
    if (escape != std::string::npos && escape + 3 > length)
        length = escape;
    address.resize(length);
    return address;
}

} // namespace

// Reads only what the session's buffers hold at the moment, so the wanted record must be loaded
// before the call. The kinds are compared exactly, case included; "Job", "Architect" and "Bank"
// all draw on the same JCHEADER record.
MapPlace mapPlaceOf(data::Session& session, std::string_view kind)
{
    if (kind == "Vendor")
        return vendorPlace(session.rec<data::APVENDOR>());
    if (kind == "VendorA")
        return vendorPlace(session.rec<data::APVENDORALIAS>());
    if (kind == "Customer") {
        const auto& customer = session.rec<data::ARCUST>();
        return place(customer.CustomerName, customer.Address, customer.City, customer.State, customer.Zip);
    }
    if (kind == "Employee") {
        const auto& employee = session.rec<data::PREMP>();
        return placeWithoutName(employee.Address1, employee.City, employee.State, employee.Zip);
    }
    if (kind == "EmployeePh") {
        const auto& employee = session.rec<data::PREMP>();
        return placeWithoutName(employee.PhysicalAddress, employee.PhysicalCity, employee.PhysicalState,
                                employee.PhysicalZip);
    }
    if (kind == "Job") {
        const auto& job = session.rec<data::JCHEADER>();
        return placeWithoutName(job.Address, job.City, job.State, job.Zip);
    }
    if (kind == "Architect") {
        const auto& job = session.rec<data::JCHEADER>();
        return {clip(job.ArchitectName.clip()), clip(job.ArchitectAddress.clip()), clip(job.ArchitectCity.clip()),
                storedState(job.ArchitectState.clip()), clip(job.ArchitectZip.clip())};
    }
    if (kind == "Bank") {
        const auto& job = session.rec<data::JCHEADER>();
        return {clip(job.BankName.clip()), clip(job.BankAddress.clip()), clip(job.BankCity.clip()),
                storedState(job.BankState.clip()), clip(job.BankZip.clip())};
    }
    if (kind == "ShipTo") {
        const auto& shipTo = session.rec<data::ARSHIPTO>();
        return place(shipTo.Name, shipTo.Address, shipTo.City, shipTo.State, shipTo.Zip);
    }
    if (kind == "Contact") {
        const auto& contact = session.rec<data::CMMASTER>();
        return place(contact.Name, contact.Address, contact.City, contact.State, contact.Zip);
    }
    if (kind == "Company")
        return companyPlace(session);
    // Even here the state is two blanks, so the result does not equal a default MapPlace.
    return {{}, {}, {}, storedState({}), {}};
}

MapPlace companyPlace(data::Session& session)
{
    const auto& company = session.rec<data::SYSTEMS>();
    return {clip(company.CompanyName.clip()), clip(company.Address1.clip()), clip(company.City.clip()),
            storedState(company.STATE.clip()), clip(company.Zip.clip())};
}

bool directionsOffered(std::string_view kind)
{
    return kind != "Company";
}

bool isMapService(std::string_view service)
{
    std::string_view rest;
    const std::string lowered = lower(service.substr(0, std::min<std::size_t>(service.size(), 8)));
    if (lowered.starts_with("https://"))
        rest = service.substr(8);
    else if (lowered.starts_with("http://"))
        rest = service.substr(7);
    else
        return false;
    if (!rest.empty() && rest.back() == '/')
        rest.remove_suffix(1);
    // Without a colon the position is npos, and substr then takes the whole rest as the host.
    const std::size_t colon = rest.find(':');
    const std::string_view host = rest.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-')
        return false;
    // This also refuses a path, a query or a user name before the host, since "/", "?" and "@" are
    // not among the allowed characters.
    for (const char c : host)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '.' && c != '-')
            return false;
    if (colon == std::string_view::npos)
        return true;
    const std::string_view port = rest.substr(colon + 1);
    return !port.empty() && port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string mapWebAddress(std::string_view service, MapRequest request, const MapPlace& entity,
                          const MapPlace& company, std::string_view mapType)
{
    std::string address(service);
    // With or without its closing "/", the service leads to the same "/maps" page and not to
    // "//maps".
    if (!address.empty() && address.back() == '/')
        address.pop_back();
    address += "/maps";
    if (request == MapRequest::Address)
        address += "?q=" + entityPart(entity, mapType);
    else
        address += "?saddr=" + companyPart(company) + "&daddr=" + entityPart(entity, mapType);
    return cutToLength(std::move(address));
}

} // namespace corlane::cormisc
