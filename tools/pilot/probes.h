#pragma once

#include <string>

#include "pilot/cockpit.h"

namespace lockmere::pilot {

/// The value of a probe, as `expect` compares it and `print` prints it.
std::string probe(Cockpit& cockpit, const std::string& name);

/// A number to three decimals, without trailing zeros.
std::string plain(double number);

}  // namespace lockmere::pilot
