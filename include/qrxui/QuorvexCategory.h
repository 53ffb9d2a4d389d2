#pragma once

#include <afxribbonbar.h>
#include <qrx/Api.h>

// The host's ribbon category: panels may be inserted anywhere.
class QRX_HOST_API QuorvexCategory : public CMFCRibbonCategory {
    DECLARE_DYNCREATE(QuorvexCategory)

  public:
    QuorvexCategory();
    ~QuorvexCategory() override;

    // A new panel at `index` (0 to the panel count), of class `runtimeClass` when given; null,
    // and nothing inserted, for another index.
    CMFCRibbonPanel* InsertPanel(int index, const wchar_t* name, HICON icon,
                                 CRuntimeClass* runtimeClass);
};
