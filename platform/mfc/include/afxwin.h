#pragma once

// Stand-in of MFC as far as the add-on modules use it: run-time classes, message maps, windows,
// dialogs made from the library's templates, data exchange, threads and message boxes.

#include <windows.h>
#include <commctrl.h>

#include <afxstr.h>

#define MFC_API __attribute__((visibility("default")))
#define afx_msg

class CObject;
class CWnd;
class CDataExchange;
struct CCreateContext;

// Control-bar styles.
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)

// A rectangle with MFC's conveniences.
class CRect : public RECT {
  public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}  // NOLINT: converts like MFC's
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};

// ---- run-time classes

struct MFC_API CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                   // 0xFFFF: not serializable
    CObject* (*m_pfnCreateObject)();  // null: not creatable by name
    const CRuntimeClass* m_pBaseClass;

    // Null for a class that is not creatable by name.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name)               \
  public:                                         \
    static const CRuntimeClass class##class_name; \
    CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), 0xFFFF,  \
                                                         nullptr, RUNTIME_CLASS(base_class_name)}; \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                           \
        return RUNTIME_CLASS(class_name);                                                          \
    }

// A class whose objects CRuntimeClass::CreateObject can make.
#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                          \
    CObject* class_name::CreateObject() {                                                         \
        return new class_name;                                                                    \
    }                                                                                             \
    const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), 0xFFFF, \
                                                         &class_name::CreateObject,               \
                                                         RUNTIME_CLASS(base_class_name)};         \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                          \
        return RUNTIME_CLASS(class_name);                                                         \
    }

class MFC_API CObject {
  public:
    virtual ~CObject();
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const;

    static const CRuntimeClass classCObject;

  protected:
    CObject() = default;
    CObject(CObject const&) = default;
    CObject& operator=(CObject const&) = default;
};

// The object as `cls` when it is of that run-time class or derived from it, else null.
MFC_API CObject* AfxDynamicDownCast(const CRuntimeClass* cls, CObject* object);
#define DYNAMIC_DOWNCAST(class_name, object) \
    static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), object))

// ---- message maps

// How a map entry calls its handler: a small function that unpacks the message for it.
typedef BOOL (*AFX_MSG_THUNK)(CWnd* target, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Kinds of handler, as MFC names them.
enum AfxSig {
    AfxSig_end = 0,
    AfxSig_vv,       // void ()
    AfxSig_is,       // int (LPCREATESTRUCT)
    AfxSig_vwii,     // void (UINT, int, int)
    AfxSig_vbw,      // void (BOOL, UINT)
    AfxSig_lwl,      // LRESULT (WPARAM, LPARAM)
    AfxSigCmd_v,     // void (): WM_COMMAND from a control
    AfxSigNotify_v,  // void (NMHDR*, LRESULT*): WM_NOTIFY from a control
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;  // control notification code
    UINT nID;    // control id, or 0 for a window message
    UINT nLastID;
    UINT_PTR nSig;
    AFX_MSG_THUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                     \
  protected:                                      \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// The class's map; the base class's map is searched after it.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        typedef theClass ThisClass;                     \
        typedef baseClass TheBaseClass;                 \
        static_assert(sizeof(ThisClass) > 0, "");       \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                         \
    { 0, 0, 0, 0, AfxSig_end, nullptr }                                                           \
    }                                                                                             \
    ;                                                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                           \
    }

#define AFX_MSG_THUNK_OF(call)                                                \
    [](CWnd* target, WPARAM wParam, LPARAM lParam, LRESULT* result) -> BOOL { \
        ThisClass* self = static_cast<ThisClass*>(target);                    \
        (void)self;                                                           \
        (void)wParam;                                                         \
        (void)lParam;                                                         \
        (void)result;                                                         \
        call;                                                                 \
        return TRUE;                                                          \
    }

#define ON_WM_CREATE() \
    {WM_CREATE,        \
     0,                \
     0,                \
     0,                \
     AfxSig_is,        \
     AFX_MSG_THUNK_OF(*result = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)))},
#define ON_WM_SIZE() \
    {WM_SIZE,        \
     0,              \
     0,              \
     0,              \
     AfxSig_vwii,    \
     AFX_MSG_THUNK_OF(self->OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)))},
#define ON_WM_SHOWWINDOW() \
    {WM_SHOWWINDOW,        \
     0,                    \
     0,                    \
     0,                    \
     AfxSig_vbw,           \
     AFX_MSG_THUNK_OF(self->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)))},
#define ON_BN_CLICKED(id, memberFxn) \
    {WM_COMMAND,                     \
     BN_CLICKED,                     \
     static_cast<UINT>(id),          \
     static_cast<UINT>(id),          \
     AfxSigCmd_v,                    \
     AFX_MSG_THUNK_OF(self->memberFxn())},
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    {WM_NOTIFY,                               \
     static_cast<WORD>(wNotifyCode),          \
     static_cast<UINT>(id),                   \
     static_cast<UINT>(id),                   \
     AfxSigNotify_v,                          \
     AFX_MSG_THUNK_OF(self->memberFxn(reinterpret_cast<NMHDR*>(lParam), result))},

// The base of every class with a message map.
class MFC_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

  public:
    CCmdTarget();
    ~CCmdTarget() override;

  protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// ---- windows

// Calls the window object's WindowProc, as the window procedure that MFC installs does.
MFC_API LRESULT AfxCallWndProc(CWnd* wnd, HWND hWnd, UINT message, WPARAM wParam = 0,
                               LPARAM lParam = 0);

// A window object. Its window is made by Create/CreateEx (or taken over by DDX_Control);
// every operation on an object without a window changes nothing and answers 0 / FALSE.
class MFC_API CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

  public:
    CWnd();
    // Destroys the window when it is still alive.
    ~CWnd() override;
    CWnd(CWnd const&) = delete;
    CWnd& operator=(CWnd const&) = delete;

    // The window's handle; null for a window object without a window.
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    // The object that owns the window; for a window that no object owns, a temporary object
    // that lives as long as the window. Null for no window.
    static CWnd* FromHandle(HWND hWnd);
    // The object that owns the window, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // Window class null: a plain window. `rect` in the parent's client coordinates.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                          DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                          LPVOID lpParam = nullptr);
    // Sends WM_DESTROY to the window and its children and destroys them.
    virtual BOOL DestroyWindow();

    // Screen coordinates.
    void GetWindowRect(LPRECT lpRect) const;
    void ScreenToClient(LPRECT lpRect) const;
    // In the parent's client coordinates; the z-order is not kept (pWndInsertAfter is ignored).
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);

    void SetWindowText(LPCTSTR lpszString);
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);

    // Offered each posted message before it is dispatched, from the focus window up through
    // its parents; TRUE consumes it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    HWND m_hWnd;

  protected:
    friend LRESULT AfxCallWndProc(CWnd*, HWND, UINT, WPARAM, LPARAM);

    // The message map first, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Looks the message up in the class's map and its bases' maps; TRUE when a handler ran.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Windows' default processing of the message.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Default handlers: default processing.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnClose();
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()
};

// ---- dialogs and controls

// Moves data between a dialog and its members; here it binds controls to member objects.
class MFC_API CDataExchange {
  public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The control's window, or null when the dialog has none with that id.
    HWND PrepareCtrl(int nIDC);

    CWnd* m_pDlgWnd;
};

// Binds `rControl` to the dialog's control `nIDC` (the object takes over the control's window).
// A control missing from the dialog leaves the object without a window.
MFC_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// A modeless dialog made from a DIALOGEX template of the resources.
class MFC_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

  public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    using CWnd::Create;
    // Creates the dialog from template `nIDTemplate` as a window of `pParentWnd`: its controls,
    // then WM_INITDIALOG. FALSE when no library carries the template or creation fails.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // UpdateData(FALSE); TRUE.
    virtual BOOL OnInitDialog();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

class MFC_API CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

  public:
    CStatic();
    ~CStatic() override;
};

class MFC_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

  public:
    CButton();
    ~CButton() override;
};

// ---- drawing objects

class MFC_API CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)

  public:
    CGdiObject();
    // Deletes the object it holds.
    ~CGdiObject() override;
    CGdiObject(CGdiObject const&) = delete;
    CGdiObject& operator=(CGdiObject const&) = delete;

    HANDLE m_hObject;
};

class MFC_API CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)

  public:
    CBitmap();
    ~CBitmap() override;

    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }  // NOLINT
};

// ---- module state and resources

struct MFC_API AFX_MODULE_STATE {
    HINSTANCE m_hCurrentResourceHandle;  // where resources (dialog templates, icons) come from
};

MFC_API AFX_MODULE_STATE* AfxGetModuleState();
MFC_API HINSTANCE AfxGetResourceHandle();

// ---- threads and message boxes

class MFC_API CWinThread {
  public:
    CWinThread();
    virtual ~CWinThread();
    CWinThread(CWinThread const&) = delete;
    CWinThread& operator=(CWinThread const&) = delete;

    virtual CWnd* GetMainWnd();

    CWnd* m_pMainWnd;
};

// The thread object of the calling thread; null when there is none.
MFC_API CWinThread* AfxGetThread();

// A message box owned by the main window; answers the button chosen.
MFC_API int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
