#pragma once
// The web addresses of the map display: the address of a vendor, customer, employee, job,
// contact or the company on the web map service, or the route from the company to it. The
// service's address is a setting; only an http or https address of a host is used, and every
// text from the data that could change the query (a "%", "+", "=", ";", "&" or "#", a control
// character, or a character that has no place in an address) is percent-encoded, so a name
// cannot add keys of its own or cut the query short. Blanks stay as they are.

#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// A name and address as the map display shows it; texts clipped, the state as stored.
struct MapPlace {
    std::string name;
    std::string address;
    std::string city;
    std::string state;
    std::string zip;
    friend bool operator==(const MapPlace&, const MapPlace&) = default;
};

enum class MapRequest { Address, Directions };

// The settings of the map display: CNSetup.ini, section "Darnmoor Corlane".
inline constexpr std::string_view MapSection = "Darnmoor Corlane";
inline constexpr std::string_view MapTypeKey = "Map Type";   // "m" street map, "k" satellite view
inline constexpr std::string_view MapHostKey = "Map Host";   // the service: scheme and host
inline constexpr std::string_view DefaultMapHost = "https://maps.google.com";

// The place in the record buffer that `kind` (JOBFIELD) names: "Vendor", "VendorA", "Customer",
// "Employee", "EmployeePh", "Job", "Architect", "Bank", "ShipTo", "Contact" or "Company"; all
// blank for any other kind.
MapPlace mapPlaceOf(data::Session& session, std::string_view kind);
// The company's place, from the SYSTEMS buffer.
MapPlace companyPlace(data::Session& session);
// Whether the route from the company is offered: not for the company itself.
bool directionsOffered(std::string_view kind);

// True for "http://host" or "https://host" (a port and a closing "/" allowed), nothing more.
bool isMapService(std::string_view service);

// The web address (at most 255 characters) on the service's page "/maps". "#" and "&" are
// dropped from the entity's name, address and city, as the suite always has; the company's
// texts keep theirs, encoded.
std::string mapWebAddress(std::string_view service, MapRequest request, const MapPlace& entity,
                          const MapPlace& company, std::string_view mapType);

} // namespace corlane::cormisc
