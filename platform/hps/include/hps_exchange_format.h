#pragma once

// HPS::Exchange::File::GetFormat: the format of a CAD file; and the exchange library's status
// type, which the host's exchange facilities hand on.

#include <hps.h>

// Status of a call into the exchange library: 0 is success, failures are negative.
typedef int A3DStatus;
enum : A3DStatus {
    A3D_SUCCESS = 0,
    A3D_ERROR = -1,              // nothing to work on (no model, no schema)
    A3D_LOAD_FILE_MISSING = -2,  // the file cannot be opened
    A3D_LOAD_INVALID_DATA = -3,  // the file is not one the library reads
};

namespace HPS {
namespace Exchange {
namespace File {

namespace Format {
// The formats the exchange library tells apart. A file may answer a value that has no name
// here; callers compare with the names they care about.
enum class Type : int {
    Unsupported = 0,
    CATIAV5 = 1,
    NX = 2,
    Creo = 3,
    SolidWorks = 4,
    IGES = 5,
    Parasolid = 6,
    STL = 12,   // triangle mesh
    STEP = 13,  // neutral exchange format
    DWG = 25,   // 2D drawing
    DXF = 26,   // 2D drawing
};
}  // namespace Format

// The format of the file, as the file itself says. Throws HPS::IOException when the file
// cannot be read or is not a file the library knows.
HPS_API Format::Type GetFormat(UTF8 const& fileName);

}  // namespace File
}  // namespace Exchange
}  // namespace HPS
