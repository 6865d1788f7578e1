#pragma once
// What the dialer reads out of a record and what it sends the modem. Pure and total.

#include <optional>
#include <string_view>

#include "platform/text/encoding.h"

namespace zob {

// The first text shaped like a telephone number: half-width digits and "-" without a break,
// with at least two digits before the first "-" and at least four characters after the last,
// such as "03-1234-5678" or "12-3456". Its digits stop at the first other character on the
// left. A run that fails is passed over and the search goes on after it; "" when none is found.
// Full-width digits are no digits here: the caller brings the text to half width first.
platform::Text findPhoneNumber(std::u16string_view s);

// The dial command for the number in the box ("ATDT" for tone dialling, "ATDP" for pulse, the
// dial characters, ";" so that the modem leaves the line to the handset, CR). Only the dial
// characters of the number brought to half width are sent: digits, "-", "*", "#" and ",";
// anything else typed is dropped, so that typed text cannot add commands of its own. Nothing
// when no digit, "*" or "#" is left: there is nothing to dial.
std::optional<platform::Bytes> dialCommand(bool tone, std::u16string_view number);

// Puts the line back on the hook.
inline constexpr char kHangUpCommand[] = "ATH\r";

}  // namespace zob
