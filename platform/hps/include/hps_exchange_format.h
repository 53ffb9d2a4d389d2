#pragma once

// HPS::Exchange::File::GetFormat: the format of a CAD file.

#include <hps.h>

namespace HPS {
namespace Exchange {}  // namespace Exchange
}  // namespace HPS
