#pragma once

#include <vector>

#include <afxoutlookbar.h>
#include <commctrl.h>
#include <qrx/Api.h>

// The tab control of the host's outlook bar. Panes bring their own tab images as image lists,
// of which it keeps copies.
class QRX_HOST_API CQOutlookTabCtrl : public CMFCOutlookBarTabCtrl {
    DECLARE_DYNAMIC(CQOutlookTabCtrl)

  public:
    CQOutlookTabCtrl();
    ~CQOutlookTabCtrl() override;

    // The number of tab image lists; the index the next AddImageList gives.
    int GetImageListCount() const;
    // Keeps a copy of the list, whose images are `width` pixels wide and transparent where they
    // have `maskColour`; the copy's index, or -1 for a handle that is no image list.
    int AddImageList(HIMAGELIST imageList, int width, DWORD maskColour);
    // The same for the small images of the tabs' toolbar.
    int AddToolbarImageList(HIMAGELIST imageList, int width, DWORD maskColour);

  protected:
    struct ImageList {
        HIMAGELIST copy;  // owned
        int width;
        DWORD maskColour;
    };

    std::vector<ImageList> m_imageLists;
    std::vector<ImageList> m_toolbarImageLists;
};
