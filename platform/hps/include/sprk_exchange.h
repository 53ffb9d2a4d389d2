#pragma once

// Stand-in of the 3D kit's bridge to the CAD exchange library.

#include <hps.h>

#include <hps_exchange_file.h>
#include <hps_exchange_format.h>
