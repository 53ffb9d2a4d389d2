#include <afxtoolbarimages.h>

#include <resource_section.h>

#include "gdi.h"
#include "win32_internal.h"

namespace {

// The size of the module's PNG resource `id`; false when it has none or it is not a PNG.
bool pngResource(HINSTANCE module, UINT id, qrxplat::BitmapInfo* info) {
    if (!module)
        module = AfxGetResourceHandle();
    qrxres::BinaryResource const* png = qrxres::findBinary(module, L"PNG", id);
    if (!png || !qrxplat::pngSize(png->data, png->size, &info->width, &info->height) ||
        info->width <= 0 || info->height <= 0)
        return false;
    const wchar_t* name = qrxres::moduleName(module);
    info->module = name ? name : L"";
    info->resourceId = id;
    return true;
}

void deleteObject(CGdiObject& object) {
    if (object.m_hObject)
        qrxplat::deleteBitmap(static_cast<HBITMAP>(object.m_hObject));
    object.m_hObject = nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

// Makes the bitmap registry now, so that it outlives this object even in static storage.
CGdiObject::CGdiObject() : m_hObject(nullptr) {
    qrxplat::liveBitmaps();
}

CGdiObject::~CGdiObject() {
    deleteObject(*this);
}

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

IMPLEMENT_DYNAMIC(CPngImage, CBitmap)

CPngImage::CPngImage() = default;
CPngImage::~CPngImage() = default;

BOOL CPngImage::Load(UINT uiResID, HINSTANCE hinstRes) {
    qrxplat::BitmapInfo info;
    if (!pngResource(hinstRes, uiResID, &info))
        return FALSE;
    deleteObject(*this);
    m_hObject = qrxplat::createBitmap(info);
    return TRUE;
}

CMFCToolBarImages::CMFCToolBarImages() = default;
CMFCToolBarImages::~CMFCToolBarImages() = default;

BOOL CMFCToolBarImages::Load(UINT uiResID, HINSTANCE hinstRes, BOOL bAdd) {
    qrxplat::BitmapInfo info;
    if (!pngResource(hinstRes, uiResID, &info))
        return FALSE;
    if (!bAdd)
        m_images.clear();
    // A strip of square images side by side.
    int count = info.width / info.height > 0 ? info.width / info.height : 1;
    for (int i = 0; i < count; ++i)
        m_images.push_back(
            {hinstRes ? hinstRes : AfxGetResourceHandle(), uiResID, info.height, info.height});
    return TRUE;
}
