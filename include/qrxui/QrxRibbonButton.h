#pragma once

#include <string>

#include <afxribbonbar.h>
#include <qrx/Api.h>

// The host's ribbon button: it also carries an English name, whatever the user's language.
class QRX_HOST_API QrxRibbonButton : public CMFCRibbonButton {
    DECLARE_DYNAMIC(QrxRibbonButton)

  public:
    QrxRibbonButton(UINT command, const wchar_t* text, int smallImage, int largeImage,
                    int alwaysShowDescription);
    ~QrxRibbonButton() override;

    void setEngName(const std::wstring& name);

  protected:
    std::wstring m_engName;
};
