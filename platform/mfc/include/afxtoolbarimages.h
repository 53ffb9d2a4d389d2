#pragma once

// Stand-in of MFC's toolbar image strips and PNG loader.

#include <vector>

#include <afxwin.h>

// A bitmap read from a library's "PNG" resource.
class MFC_API CPngImage : public CBitmap {
    DECLARE_DYNAMIC(CPngImage)

  public:
    CPngImage();
    ~CPngImage() override;

    // The PNG resource `uiResID` of `hinstRes` (null: the current resource handle); FALSE when
    // it has none or the bytes are not a PNG.
    BOOL Load(UINT uiResID, HINSTANCE hinstRes = nullptr);
};

// A strip of equally sized images, such as a ribbon category's button images.
class MFC_API CMFCToolBarImages : public CObject {
  public:
    CMFCToolBarImages();
    ~CMFCToolBarImages() override;
    CMFCToolBarImages(CMFCToolBarImages const&) = delete;
    CMFCToolBarImages& operator=(CMFCToolBarImages const&) = delete;

    // Loads the image resource `uiResID` (a PNG) of `hinstRes` (null: the current resource
    // handle); with `bAdd` its images follow those already held, else they replace them.
    BOOL Load(UINT uiResID, HINSTANCE hinstRes = nullptr, BOOL bAdd = FALSE);
    int GetCount() const { return static_cast<int>(m_images.size()); }

  protected:
    struct Image {
        HINSTANCE module;
        UINT resourceId;
        int width;
        int height;
    };
    std::vector<Image> m_images;
};
