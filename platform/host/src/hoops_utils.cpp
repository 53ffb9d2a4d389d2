#include <qrxexchange/HOOPSUtils.h>

#include "export_requests.h"
#include "hps_data.h"
#include "utf.h"

bool HOOPSUtils::exportOBJ(void* exchangeEntity, std::wstring path) {
    // The entity is what the stand-in kit's exchange model hands out: its model data.
    auto const* model = static_cast<HPS::detail::CADModelData const*>(exchangeEntity);
    sim::ExportRecord request;
    request.function = "exportOBJ";
    request.path = qrxplat::toUtf8(path);
    if (model)
        request.model = qrxplat::toUtf8(model->path);
    qrxplat::recordExportRequest(request);
    return model && qrxplat::writeExportFile(request, "Wavefront OBJ");
}
