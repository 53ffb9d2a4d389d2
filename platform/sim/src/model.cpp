/*
 * Makes a CAD model that records its converted path; the file itself is not opened here.
 */
#include <sim/model.h>

#include "hps_data.h"
#include "utf.h"

namespace sim {

HPS::CADModel openModel(std::string const& path) {
    auto data = std::make_shared<HPS::detail::CADModelData>();
    data->path = qrxplat::fromFileName(path);
    return HPS::detail::ModelAccess::make(data);
}

}  // namespace sim
