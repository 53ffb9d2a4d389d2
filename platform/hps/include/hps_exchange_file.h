#pragma once

// HPS::Exchange: the exchange model and the file export functions with their option kits.

#include <hps.h>

namespace HPS {
namespace Exchange {}  // namespace Exchange
}  // namespace HPS
