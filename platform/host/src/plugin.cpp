#include <qrx/IPlugin.h>
#include <qrxexp/IExporter.h>
#include <qrximp/IImporter.h>
#include <qrxsgutils/ResourceLoader.h>
#include <qrxui/IGUIPlugin.h>
#include <sim/plugin_library.h>

#include <map>
#include <mutex>

namespace {

// The host keeps each plug-in's release date in its own books, outside the plug-in object.
std::mutex releaseMutex;
std::map<qrx::IPlugin const*, std::wstring>& releaseDates() {
    static std::map<qrx::IPlugin const*, std::wstring> dates;
    return dates;
}

}  // namespace

namespace qrx {

IPlugin::IPlugin(const wchar_t* guid) : id_(guid) {}

IPlugin::~IPlugin() {
    std::lock_guard<std::mutex> lock(releaseMutex);
    releaseDates().erase(this);
}

GUID const& IPlugin::id() const {
    return id_;
}

std::shared_ptr<Preferences> IPlugin::loadDefaultPreferences() {
    return std::make_shared<Preferences>();
}

void IPlugin::setParent(HINSTANCE module) {
    module_ = module;
}

void IPlugin::version(std::wstring& text) const {
    text = version_;
}

void IPlugin::addReleaseDate(const wchar_t* date) {
    std::lock_guard<std::mutex> lock(releaseMutex);
    releaseDates()[this] = date ? date : L"";
}

void IPlugin::addVersion(const wchar_t* version) {
    version_ = version ? version : L"";
}

IEventHandler::~IEventHandler() = default;

}  // namespace qrx

namespace qrxexp {

IDelayExporter::~IDelayExporter() = default;
IExporter::IExporter(const wchar_t* guid) : qrx::IPlugin(guid) {}
IExporter::~IExporter() = default;

}  // namespace qrxexp

namespace qrximp {

IDelayImporter::~IDelayImporter() = default;
IImporter::IImporter(const wchar_t* guid) : qrx::IPlugin(guid) {}
IImporter::~IImporter() = default;

}  // namespace qrximp

namespace qrxui {

IResourceManager::~IResourceManager() = default;

IGUIPlugin::IGUIPlugin(const wchar_t* guid) : qrx::IPlugin(guid) {}
IGUIPlugin::~IGUIPlugin() = default;

void IGUIPlugin::AddToRibbon(HWND, std::shared_ptr<IResourceManager>) {}
void IGUIPlugin::AddToOutlookBar(HWND, std::shared_ptr<IResourceManager>) {}
void IGUIPlugin::AddToWindow(HWND, std::shared_ptr<IResourceManager>) {}
void IGUIPlugin::OnCommand(HWND, UINT, std::shared_ptr<qrx::IApplication>) {}
void IGUIPlugin::OnUpdateCommand(HWND, UINT, CommandState*) {}
void IGUIPlugin::AddToContextMenu(HMENU, UINT) {}
void IGUIPlugin::OnTabActivate(UINT) {}
void IGUIPlugin::GetEngString(UINT, std::wstring& text) {
    text.clear();
}
bool IGUIPlugin::OnHotKeyPress(MSG const*) {
    return false;
}
void IGUIPlugin::ClosePane(std::shared_ptr<qrx::IApplication>) {}
bool IGUIPlugin::IsEnabled() {
    return true;
}

}  // namespace qrxui

namespace sim {

std::wstring releaseDate(qrx::IPlugin const& plugin) {
    std::lock_guard<std::mutex> lock(releaseMutex);
    auto found = releaseDates().find(&plugin);
    return found == releaseDates().end() ? std::wstring() : found->second;
}

}  // namespace sim
